// Starts the analytics service when its scene starts.
#pragma once
#include "engine/behaviour.h"

class IDFAInit : public engine::Behaviour {
  public:
    void Start() override;
};
