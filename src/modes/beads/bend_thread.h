// Bends the beaded thread into a ring: a bend deformer added at run time eases its angle toward
// the hook's target for five seconds, then the ring keeps whatever shape it has reached.
#pragma once
#include "engine/behaviour.h"
#include "engine/deform/bend_deformer.h"
#include "engine/ref.h"

class BendThread : public engine::Behaviour {
  public:
    static inline engine::Ref<BendThread> get;
    // The thread's mesh runs along its Z axis; only its middle, -2.3 to 2.3, curves.
    static constexpr engine::BendDeformer::Axis kLengthAxis = engine::BendDeformer::Axis::Z;
    static constexpr engine::BendDeformer::Axis kCurlToward = engine::BendDeformer::Axis::Y;
    static constexpr float kRegionLower = -2.3f, kRegionUpper = 2.3f;
    static constexpr float kBendSeconds = 5.0f;
    static constexpr float kDefaultBendAngle = 380.0f;

    engine::Ref<engine::GameObject> thread;
    float bendAngel = kDefaultBendAngle;
    float speed = 0.0f;  // degrees per frame tick
    bool startBending = false;
    float deltaTime = 0.0f;
    engine::Ref<engine::BendDeformer> mb;

    void Awake() override { get = this; }
    void Update() override;

    void StartBending();
};
