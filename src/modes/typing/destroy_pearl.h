// Tap-to-remove of strung pearls while the string is open: a tap that goes down and comes up on
// the same pearl on the thread takes it off and frees its place.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"

class DestroyPearl : public engine::Behaviour {
  public:
    static inline engine::Ref<DestroyPearl> get;
    static constexpr float kReach = 50.0f;

    std::uint32_t mask = engine::Physics::kAllLayers;
    // The pearl under the last press, or none when that press was on no pearl.
    engine::Ref<engine::GameObject> temp;

    void Awake() override { get = this; }
    void Update() override;

  private:
    void RemoveReleasedPearl();
};
