// What the interface's event system tells a behaviour about one pointer: where it is, where it
// went down, what it pressed. Behaviours that take these callbacks say so by also deriving from
// PointerHandler; the event system sends a press to the first such object up the hierarchy from
// the element that was hit, so a label inside a button still presses the button.
#pragma once
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
    int pointerId = 0;    // 0 is the primary pointer, others are fingers
    Vec2 position{0.0f};  // pixels, origin at the bottom left
    Vec2 delta{0.0f};     // since this pointer's previous event
    Vec2 pressPosition{0.0f};
    // The object whose handlers got the press; empty when the press hit no handler.
    Ref<GameObject> pointerPress;
    // The top-most raycast target under the pointer at this event, or empty.
    Ref<GameObject> pointerCurrentRaycast;
    // The camera of the pressed element's canvas; empty for an overlay.
    Ref<Camera> pressEventCamera;
    bool dragging = false;
    // On release: the pointer is over the object that got the press, so it counts as a click.
    bool eligibleForClick = false;
};

// Marks a behaviour that takes OnPointerDown, OnDrag, OnEndDrag and OnPointerUp.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
};

}  // namespace engine
