// A zone on the thread that, once the beads step is over, pins every bead that enters it, so the
// finished string no longer moves under physics.
#pragma once
#include "engine/behaviour.h"
#include "engine/ref.h"

class KenimaticBeads : public engine::Behaviour {
  public:
    static inline engine::Ref<KenimaticBeads> get;

    bool fixBeads = false;

    void Awake() override { get = this; }
    void OnTriggerEnter(engine::Collider& other) override;
};
