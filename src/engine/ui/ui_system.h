// The interface's event system and its drawing. Each tick it takes the pointer events, finds the
// top-most raycast target under each press, and sends OnPointerDown, OnDrag, OnEndDrag and
// OnPointerUp to the first pointer handler up the hierarchy from it; a press that lands on the
// interface is claimed from the scene's pointer reads. Each frame it hands the renderer one quad
// layer per canvas.
#pragma once
#include <vector>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/quad_batch.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Camera;
class GameObject;

struct UiHit {
    Ref<GameObject> object;  // the raycast target hit
    Ref<Camera> camera;      // its canvas's camera; empty for an overlay
    explicit operator bool() const { return static_cast<bool>(object); }
};

class UiSystem : public EngineSystem, public QuadSource {
  public:
    // How far a press must travel, in pixels, before it counts as a drag.
    float dragThreshold = 5.0f;

    void PointerEvents() override;
    void BeforeSceneUnload() override { presses_.clear(); }
    void CollectQuads(std::vector<QuadLayer>& out) override;

    // The top-most raycast target under a screen point, or an empty hit.
    UiHit Raycast(Vec2 screen) const;

  private:
    void OnDown(const PointerEvent& e);
    void OnMove(const PointerEvent& e);
    void OnUp(const PointerEvent& e);
    void Release(std::size_t index);
    PointerEventData* FindPress(int pointerId);

    std::vector<PointerEventData> presses_;  // one per pointer held down on the interface
};

}  // namespace engine
