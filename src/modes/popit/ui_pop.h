// The pop-it scene's restart button: a click, a moment, then a fresh scene.
#pragma once
#include "engine/behaviour.h"
#include "engine/routine.h"

class UIPop : public engine::Behaviour {
  public:
    static constexpr float kRestartDelay = 1.0f;

    void Restart();

  private:
    engine::Routine RestartLater();
};
