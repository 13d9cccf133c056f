// Turns a bead on display a degree per frame tick about its own vertical axis.
#pragma once
#include "engine/behaviour.h"

class RotateUIBeads : public engine::Behaviour {
  public:
    static constexpr float kDegreesPerTick = -1.0f;

    void Update() override;
};
