// Removes its object a set time after it starts; the runner's pick-up bursts carry it.
#pragma once
#include "engine/behaviour.h"

class SelfDestroy : public engine::Behaviour {
  public:
    float delay = 0.0f;  // seconds

    void Start() override;

  private:
    engine::Routine DestroyLater();
};
