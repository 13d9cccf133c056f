// One slot of the pearl scroll: a touch takes a pearl with the slot's texture, a drag carries it
// to the thread's entry, where it snaps on and slides down; a release away from the thread drops
// it. Once the string is closed a pearl still held is dropped too. A pearl wears the slot's
// texture under the tint the palette gave the slot.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/effects/particle_system.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/texture.h"
#include "engine/ui/pointer_event_data.h"

class PearlData : public engine::Behaviour, public engine::PointerHandler {
  public:
    // Counts pearl slot touches since the process started; it only names pearl materials.
    static inline std::int32_t counter = 0;

    std::int32_t propIndex = 0;
    engine::Prefab prefab;
    engine::Ref<engine::GameObject> child3dDisplay;
    engine::Ref<engine::GameObject> parentThread;
    engine::Ref<engine::GameObject> snapPosition;
    engine::Ref<engine::GameObject> avoidMultipleBeadsInstanciate;
    std::vector<engine::Ref<engine::GameObject>> scrollModel;
    std::uint32_t mask = engine::Physics::kAllLayers;
    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<engine::GameObject> prop;
    engine::TexturePtr tex;
    // The tint the palette gave the slot's pearl, so a recoloured slot hands out pearls in it.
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
    engine::WireList ExpectedWires() const override;

  private:
    bool CastThrough(engine::Vec2 screen);
    void TakePearl(engine::Vec2 screen);
    void DressPearl(engine::GameObject& pearl) const;
    bool PearlReachedThread() const;
    void PutOnThread();
    void LetGoOnThread();
    void DropHeldPearl();
    void ShowScrollModels(bool shown);
};
