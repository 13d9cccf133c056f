// Bends the woven cord into a ring: a bend deformer added at run time eases its angle toward the
// hook's target for five seconds, then the ring keeps its shape.
#pragma once
#include "engine/behaviour.h"
#include "engine/deform/bend_deformer.h"
#include "engine/ref.h"

class BendScoobie : public engine::Behaviour {
  public:
    static inline engine::Ref<BendScoobie> get;
    // The cord stands along its Y axis; the curl keeps the deformer's own direction.
    static constexpr engine::BendDeformer::Axis kLengthAxis = engine::BendDeformer::Axis::Y;
    static constexpr float kBendSeconds = 5.0f;

    engine::Ref<engine::GameObject> scoobie;
    bool startBending = false;
    float deltaTime = 0.0f;
    engine::Ref<engine::BendDeformer> mb;
    float speed = 0.0f;  // degrees per frame tick
    float bendAngel = 373.0f;

    void Awake() override { get = this; }
    void Update() override;

    void StartBending();
    engine::WireList ExpectedWires() const override;
};
