// A loose pearl on the runner's track. When the collector touches it, it is counted, bursts with
// a sound and one of five little effects, and flies along its waypoints into the jar, where it
// drops under gravity.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio_source.h"
#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/prefab.h"
#include "engine/ref.h"

class PearlMoveUp : public engine::Behaviour {
  public:
    static constexpr float kArrivedWithin = 0.1f;
    static constexpr float kGravityFor = 0.5f;
    static constexpr float kShrunkScale = 0.08f;
    static constexpr int kEffects = 5;

    std::vector<engine::Ref<engine::Transform>> waypoints;  // the last one is the jar
    engine::Ref<engine::Transform> destination;
    std::int32_t i = 0;
    float speed = 0.0f;  // world units per second
    float distance = 0.0f;
    bool startMovement = false;
    float deltaTime = 0.0f;
    engine::Prefab particle;
    engine::Ref<engine::AudioSource> whoosh;
    engine::Ref<engine::ParticleSystem> particleCool, particleSmile, particleStar, particleBless,
        particleLoveEye;
    std::int32_t random = 0;
    std::int32_t vibrationStatus = 0;

    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

    // Whether this pearl has been counted; a pearl counts once however often it is touched.
    bool collected() const { return collected_; }

  private:
    void PickUp();
    void PlayEffects();
    void Fly();
    void Land(engine::Transform& jar);
    bool collected_ = false;
};
