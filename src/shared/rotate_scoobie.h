// Spins a decoration about its own up axis, a fixed angle per frame tick.
#pragma once
#include "engine/behaviour.h"

class RotateScoobie : public engine::Behaviour {
  public:
    float speed = 0.0f;  // degrees per tick
    void Update() override;
};
