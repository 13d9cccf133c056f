// Tap-to-remove of placed charms and stickers, shared by the thread, beads and scoobie modes: a
// tap that starts and ends on the same attached item hides its model.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/physics/physics.h"
#include "engine/ref.h"

class DestroyCharmsStickers : public engine::Behaviour {
  public:
    static inline engine::Ref<DestroyCharmsStickers> get;
    static constexpr float kReach = 50.0f;

    std::uint32_t mask = engine::Physics::kAllLayers;
    bool Dragging = false;
    engine::Ref<engine::GameObject> temp;
    bool stopDestroy = false;

    void Awake() override { get = this; }
    void Update() override;

  private:
    void RememberPressedItem();
    void RemoveReleasedItem();
    bool IsRemovable(engine::GameObject& item) const;
};
