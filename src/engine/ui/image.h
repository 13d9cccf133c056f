// A picture on an interface element: a sprite (or plain colour) stretched over the rect, tinted by
// its colour, optionally kept to the sprite's aspect and partly filled (a meter, a timer ring).
#pragma once
#include <vector>

#include "engine/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  public:
    SpritePtr sprite;             // null: a plain colour rect
    bool preserveAspect = false;  // fit the sprite's aspect inside the rect, placed by the pivot
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;  // 0 draws nothing, 1 the whole picture
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial fills

    void AppendQuads(const ElementFrame& frame, std::vector<Quad>& out) override;

  private:
    Rect DrawnRect(const Rect& rect) const;
    Vec4 SpriteUv() const;
};

}  // namespace engine
