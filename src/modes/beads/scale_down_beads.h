// Shrinks the strung beads a little before they are merged with the thread, so the ring does not
// look crowded once bent.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"

class ScaleDownBeads : public engine::Behaviour {
  public:
    static inline engine::Ref<ScaleDownBeads> get;
    static constexpr float kShrink = 0.9f;

    engine::Ref<engine::GameObject> thread;
    engine::Ref<engine::GameObject> temp;
    engine::Vec3 currentScale{1.0f}, desiredScale{1.0f};

    void Awake() override { get = this; }
    // Every call shrinks the active children of the thread once more.
    void ScaleDownThreadBeads();
};
