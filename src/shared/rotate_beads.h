// Spins a decoration about its own right axis, a fixed angle per frame tick.
#pragma once
#include "engine/behaviour.h"

class RotateBeads : public engine::Behaviour {
  public:
    float speed = 0.0f;  // degrees per tick
    void Update() override;
};
