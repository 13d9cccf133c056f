// An interface element's place: anchors in its parent's rect, a pivot, an offset and a size, in
// canvas units. It sits beside the object's Transform and honours that transform's rotation and
// scale (a press bounce, a card flip); the position comes from the anchors alone.
#pragma once
#include <array>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so a one-pixel element can be hit.
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= max().x && p.y <= max().y; }
    bool operator==(const Rect&) const = default;
};

// Where an element lies: its rect around its own pivot, and the map from its own space to its
// canvas's root space (canvas units, origin at the canvas's bottom-left corner).
struct RectPlacement {
    Rect rect;
    glm::mat3 toRoot{1.0f};

    Vec2 ToRoot(Vec2 local) const { return Vec2(toRoot * Vec3(local, 1.0f)); }
    // False when the element is squashed flat (a scale of 0), so no point lies in it.
    bool FromRoot(Vec2 root, Vec2& local) const;
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f};  // fractions of the parent's rect
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};             // fraction of its own rect that anchoredPosition places
    Vec2 anchoredPosition{0.0f};  // pivot's offset from the anchors' reference point
    Vec2 sizeDelta{100.0f};       // size beyond the span between the anchors

    // Anchors on the parent's corners, no margin: the element covers its parent.
    void StretchToParent();

    // The root canvas it belongs to, or null.
    Canvas* canvas() const;
    // Its rect in its own space, around the pivot.
    Rect rect() const;
    // Its bounds in canvas space (canvas units from the canvas's bottom-left corner).
    Rect canvasRect() const;
    RectPlacement placement() const;
    // The layout rule: this element's placement inside a parent placed so.
    RectPlacement PlaceIn(const RectPlacement& parent) const;

    // Corners bottom-left, bottom-right, top-right, top-left (the quad order): world positions on
    // a world-space canvas, screen pixels (z 0) on a screen canvas.
    std::array<Vec3, 4> GetWorldCorners() const;
    // Corners in screen pixels from the bottom left, through the canvas's camera where it has one.
    std::array<Vec2, 4> GetScreenCorners() const;
    Vec2 ScreenCenter() const;
    // The screen point in this element's own space; false when it cannot be mapped.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
};

// A new object with a RectTransform under parent (a canvas or another element).
RectTransform* CreateUiObject(std::string name, Transform* parent);

}  // namespace engine
