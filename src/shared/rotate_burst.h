// Turns a burst image about its own forward axis at half its speed per frame tick.
#pragma once
#include "engine/behaviour.h"

class RotateBurst : public engine::Behaviour {
  public:
    float speed = 0.0f;
    void Update() override;
};
