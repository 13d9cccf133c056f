// Carried by every bead: knows when the bead has reached the thread's entry, and moves the bead
// to the bead-on-bead layer once it has touched another bead.
#pragma once
#include "engine/behaviour.h"

class InstantiatedPropProperty : public engine::Behaviour {
  public:
    static constexpr int kTouchedBeadLayer = 13;

    bool hasHitThread = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(engine::Collision& collision) override;
};
