// Called by the scene's animations when a lace lands: one of two sparkles and a success haptic.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/ref.h"

class ThreadFallParticle : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleSystem> effect1, effect2;
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Update() override;
    void PlayEffect1();
    void PlayEffect2();

  private:
    void PlayWithHaptic(const engine::Ref<engine::ParticleSystem>& effect);
};
