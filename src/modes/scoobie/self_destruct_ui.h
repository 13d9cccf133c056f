// A small interface element that hides itself a set time after each time it is shown.
#pragma once
#include "engine/behaviour.h"
#include "engine/routine.h"

class SelfDestructUI : public engine::Behaviour {
  public:
    float delay = 0.0f;  // seconds

    void OnEnable() override;

  private:
    engine::Routine HideAfterDelay();
};
