// One choice of a charm or sticker panel: a touch creates the item under the finger, a drag
// carries it over the bracelet, and a release keeps it only if it snapped onto a holder. The
// charm and sticker choices differ only in which properties tell that the item has snapped, and
// each mode names the ring that must not turn while an item is held.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class PropDragFromPanel : public engine::Behaviour, public engine::PointerHandler {
  public:
    engine::Prefab prefab;
    engine::Ref<engine::GameObject> prop;
    bool hitSnapPosition = false;
    engine::Ref<engine::GameObject> avoidMultipleBeadsInstanciate;
    std::vector<engine::Ref<engine::GameObject>> scrollModel;
    engine::Vec3 pointerDownMousePosition{0.0f};
    engine::Ray castPoint{};
    engine::RaycastHit hit;
    std::uint32_t mask = engine::Physics::kAllLayers;
    std::int32_t vibrationStatus = 0;

    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  protected:
    virtual bool PropHasSnapped() const = 0;
    // Holds or frees the turning of the ring the item is hung on; the thread mode's by default.
    virtual void SetRotationStopped(bool stopped);

  private:
    bool CastThrough(engine::Vec2 screen);
    void ShowPreviews(bool shown);
};
