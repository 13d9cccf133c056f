// Something an interface element draws (an image, a text): its colour, whether it catches the
// pointer, an optional material, and the quads it adds to its canvas's layer.
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"
#include "engine/math.h"
#include "engine/quad_batch.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// An element's rect and the map from its own space to the layer's space (screen pixels or world).
struct ElementFrame {
    Rect rect;
    Mat4 toOutput{1.0f};
    float pixelsPerUnit = 1.0f;  // output pixels (or texels) per canvas unit

    Vec3 Map(Vec2 local) const { return Vec3(toOutput * Vec4(local, 0.0f, 1.0f)); }
};

class Graphic : public Behaviour {
  public:
    Vec4 color{1.0f};
    bool raycastTarget = true;
    MaterialPtr material;  // null: the sprite shader
    // Multiplies color while drawing; a button's press tint lives here so the game's colour
    // stays its own.
    Vec4 stateTint{1.0f};

    virtual void AppendQuads(const ElementFrame& frame, std::vector<Quad>& out) = 0;

  protected:
    Vec4 drawColor() const { return color * stateTint; }
};

}  // namespace engine
