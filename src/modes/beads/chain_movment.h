// One charm of the beads mode's charm scroll: a touch creates the charm under the finger, a drag
// carries it over the ring, and a release keeps it only if it hangs on a box. The ring stands
// still and the charm remover waits while a charm is being dragged.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/physics/physics.h"
#include "engine/prefab.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

class ChainMovment : public engine::Behaviour, public engine::PointerHandler {
  public:
    engine::Prefab prefab;
    std::vector<engine::Ref<engine::GameObject>> scrollModel;
    engine::Ref<engine::GameObject> avoidMultipleBeadsInstanciate;
    std::uint32_t mask = engine::Physics::kAllLayers;
    engine::Ref<engine::GameObject> prop;
    bool hitSnapPosition = false;
    std::int32_t vibrationStatus = 0;
    engine::Ray castPoint{};
    engine::RaycastHit hit;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

  private:
    bool CastThrough(engine::Vec2 screen);
    bool CharmHangs() const;
    void ShowScrollModels(bool shown);
};
