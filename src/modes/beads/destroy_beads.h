// Tap-to-remove of strung beads: a tap that goes down and comes up on the same bead on the thread
// takes it off.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"

class DestroyBeads : public engine::Behaviour {
  public:
    static inline engine::Ref<DestroyBeads> get;
    static constexpr float kReach = 50.0f;

    std::uint32_t mask = engine::Physics::kAllLayers;
    // The bead under the last press, or none when that press was on no bead.
    engine::Ref<engine::GameObject> temp;

    void Awake() override { get = this; }
    void Update() override;

  private:
    void RememberPressedBead();
    void RemoveReleasedBead();
};
