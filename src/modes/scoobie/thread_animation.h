// Called by the scene's lace animation: a puff of smoke, and a moment later the cord takes the
// place of the animated lace.
#pragma once
#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"
#include "engine/routine.h"

class ThreadAnimation : public engine::Behaviour {
  public:
    static constexpr float kSwapAfter = 0.2f;

    engine::Ref<engine::ParticleSystem> SmokeEffect;
    engine::Ref<engine::GameObject> Scoobie;

    void PlayEffect();

  private:
    engine::Routine ShowScoobie();
};
