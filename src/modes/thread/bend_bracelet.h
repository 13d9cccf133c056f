// Bends the twisted bracelet into a ring: a bend deformer added at run time eases its angle
// toward the hook's target for five seconds, then the ring keeps its shape.
#pragma once
#include "engine/behaviour.h"
#include "engine/deform/bend_deformer.h"
#include "engine/ref.h"

class BendBracelet : public engine::Behaviour {
  public:
    static inline engine::Ref<BendBracelet> get;
    // The bracelet mesh runs along its X axis and curls about Z.
    static constexpr engine::BendDeformer::Axis kLengthAxis = engine::BendDeformer::Axis::X;
    static constexpr engine::BendDeformer::Axis kCurlToward = engine::BendDeformer::Axis::Y;
    static constexpr float kBendSeconds = 5.0f;

    engine::Ref<engine::GameObject> bracelet;
    bool startBending = false;
    float deltaTime = 0.0f;
    engine::Ref<engine::BendDeformer> mb;
    float speed = 0.0f;  // degrees per frame tick
    float bendAngel = 570.0f;

    void Awake() override { get = this; }
    void Update() override;

    void StartBending();
};
