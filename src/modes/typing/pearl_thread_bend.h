// Bends the finished pearl bracelet into a ring at the show-off: a bend deformer added at run time
// turns its angle toward -370 degrees, a step per tick, for five seconds.
#pragma once
#include "engine/behaviour.h"
#include "engine/deform/bend_deformer.h"
#include "engine/ref.h"

class PearlThreadBend : public engine::Behaviour {
  public:
    static inline engine::Ref<PearlThreadBend> get;
    // The bracelet runs along its Z axis and curls toward X: the ring lies flat, its letters out.
    static constexpr engine::BendDeformer::Axis kLengthAxis = engine::BendDeformer::Axis::Z;
    static constexpr engine::BendDeformer::Axis kCurlToward = engine::BendDeformer::Axis::X;
    static constexpr float kRingAngle = -370.0f;
    static constexpr float kBendSeconds = 5.0f;

    float bendAngel = 0.0f;
    float speed = 0.0f;  // degrees per frame tick
    bool startBending = false;
    float deltaTime = 0.0f;
    engine::Ref<engine::BendDeformer> mb;

    void Awake() override { get = this; }
    void Start() override { bendAngel = kRingAngle; }
    void Update() override;

    void StartBending();
};
