// One slot of the bead scroll: a touch takes a bead of the slot's colour, a drag carries it to the
// thread's entry, where it snaps on and slides down; a release away from the thread drops it.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class PropData : public engine::Behaviour, public engine::PointerHandler {
  public:
    // Counts slot touches since the process started; it only names bead materials.
    static inline std::int32_t counter = 0;
    // Where the palette opens, from the slot.
    static constexpr engine::Vec3 kPaletteOffset{-0.15f, -0.1f, 0.0f};

    std::int32_t propIndex = 0;
    engine::Prefab prefab;
    engine::Ref<engine::GameObject> child3dDisplay;
    engine::Ref<engine::GameObject> colorPallet;
    engine::Ref<engine::GameObject> parentThread;
    engine::Ref<engine::GameObject> snapPosition;
    engine::Ref<engine::GameObject> avoidMultipleBeadsInstanciate;
    std::vector<engine::Ref<engine::GameObject>> scrollModel;
    std::uint32_t mask = engine::Physics::kAllLayers;
    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<engine::GameObject> prop;
    // The pointer that took the held bead: only its drags and its release move or let go of it.
    std::int32_t heldBy = 0;
    engine::Vec4 col{1.0f};
    engine::Vec3 pointerDownMousePosition{0.0f};
    engine::Ray castPoint{};
    engine::RaycastHit hit;
    bool hitSnapPosition = false;
    bool movingBeads = false;
    bool once = false;
    std::int32_t vibrationStatus = 0;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  private:
    bool CastThrough(engine::Vec2 screen);
    void TakeBead(const engine::PointerEventData& data);
    bool HeldByAnother(const engine::PointerEventData& data) const;
    void PaintBead(engine::GameObject& bead) const;
    bool BeadReachedThread() const;
    void PutOnThread();
    void LetGoOnThread();
    void DropHeldBead();
    void ReleaseWhenFull();
    void ShowScrollModels(bool shown);
};
