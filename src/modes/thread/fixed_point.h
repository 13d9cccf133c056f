// The free end of a thread: tying it to a nail takes that nail for good, counts it, and shows the
// knot a moment later.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/ref.h"

class FixedPoint : public engine::Behaviour {
  public:
    static constexpr float kKnotDelay = 0.3f;

    bool nailHit = false;
    bool nail1 = false, nail2 = false, nail3 = false;
    engine::Ref<engine::GameObject> nail;
    bool rotateNail = false;
    float delay = 0.0f;
    bool once = false, once2 = false;
    engine::Ref<engine::ParticleSystem> effect1, effect2, effect3;
    engine::Ref<engine::GameObject> knotRope;
    engine::Vec4 particleColor{1.0f};
    std::int32_t vibrationStatus = 0;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    void TieTo(engine::GameObject& nailObject);
    void ShowKnot();
};
