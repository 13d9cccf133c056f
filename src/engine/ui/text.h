// A text label on an interface element: what it says ("\n" breaks lines), its colour and font
// size, where it sits in the rect, and best fit. The picture is rendered when it is first drawn
// and kept until the text, size, colour or alignment change; fading the alpha reuses it.
// Unlike an image it lets the pointer through by default, so a label never hides its button.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_rasterizer.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bestFit = false;  // shrink, down to minFontSize, until the text fits its rect
    int minFontSize = 10;

    // The picture at this texel density for a rect of `room` canvas units; null when there is
    // nothing to draw (empty text, no font).
    TexturePtr Rasterize(float pixelsPerUnit, Vec2 room);
    // Pixel size of the last picture, after best fit; 0 before the first.
    int renderedPixelSize() const { return rendered_.pixelSize; }

    void AppendQuads(const ElementFrame& frame, std::vector<Quad>& out) override;

  private:
    struct RenderKey {
        std::string text;
        int pixelSize = 0;
        Vec3 rgb{0.0f};
        HorizontalAlignment align = HorizontalAlignment::Left;
        std::uint64_t fonts = 0;
        bool operator==(const RenderKey&) const = default;
    };
    struct FitKey {
        std::string text;
        int fontSize = 0;
        int minFontSize = 0;
        float pixelsPerUnit = 0.0f;
        Vec2 room{0.0f};
        std::uint64_t fonts = 0;
        bool operator==(const FitKey&) const = default;
    };

    int PixelSize(float pixelsPerUnit, Vec2 room);
    int FittedPixelSize(float pixelsPerUnit, Vec2 room);

    TexturePtr picture_;
    bool hasPicture_ = false;
    RenderKey rendered_;
    FitKey fitted_;
    int fittedSize_ = 0;
};

}  // namespace engine
