/*
 * Draws a label as one textured quad. AppendQuads asks Rasterize for a picture at the frame's
 * pixel density, and Rasterize first settles the pixel size, by best fit if asked. The fit and the
 * picture each keep the key of their last request, so an unchanged label costs two comparisons at
 * most. Both keys hold the font generation, so swapped fonts make them stale.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {

HorizontalAlignment Horizontal(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return HorizontalAlignment::Left;
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return HorizontalAlignment::Center;
        default:
            return HorizontalAlignment::Right;
    }
}

// 0 lower, 0.5 middle, 1 upper: where the picture's block sits between the rect's bottom and top.
float VerticalShare(TextAnchor a) {
    // Relies on TextAnchor listing three rows of three, left to right: LowerCenter is 7, so row 2
    // gives 0 here and column 1 gives 0.5 in HorizontalShare.
    const int row = static_cast<int>(a) / 3;  // 0 upper, 1 middle, 2 lower
    return 1.0f - row * 0.5f;
}

float HorizontalShare(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}

}  // namespace

int Text::FittedPixelSize(float pixelsPerUnit, Vec2 room) {
    const FitKey key{text,          fontSize, minFontSize,
                     pixelsPerUnit, room,     TextRasterizer::fontGeneration()};
    if (key == fitted_) return fittedSize_;
    fitted_ = key;
    int size = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    // A minFontSize above fontSize must not enlarge the text, hence the inner min.
    const int smallest =
        std::max(1, static_cast<int>(std::lround(std::min(minFontSize, fontSize) * pixelsPerUnit)));
    const Vec2 roomPixels = room * pixelsPerUnit;
    // Glyph widths do not scale exactly with size, so a few measured steps settle it.
    for (int step = 0; step < 8 && size > smallest; ++step) {
        const Vec2 need = TextRasterizer::Measure(text, size);
        if (need.x <= roomPixels.x && need.y <= roomPixels.y) break;
        const float shrink =
            std::min(roomPixels.x / std::max(need.x, 1.0f), roomPixels.y / std::max(need.y, 1.0f));
        // Size 40 needing 200 pixels in a room of 150 shrinks by 0.75 to 30. The size - 1 makes
        // each step move even when the ratio rounds back to the same size.
        size = std::max(smallest, std::min(size - 1, static_cast<int>(size * shrink)));
    }
    fittedSize_ = size;
    return size;
}

int Text::PixelSize(float pixelsPerUnit, Vec2 room) {
    if (bestFit) return FittedPixelSize(pixelsPerUnit, room);
    return static_cast<int>(std::lround(fontSize * pixelsPerUnit));
}

TexturePtr Text::Rasterize(float pixelsPerUnit, Vec2 room) {
    const int pixelSize = text.empty() ? 0 : PixelSize(pixelsPerUnit, room);
    if (pixelSize < 1) return nullptr;
    RenderKey key{text, pixelSize, Vec3(color), Horizontal(alignment),
                  TextRasterizer::fontGeneration()};
    if (key == rendered_) return hasPicture_ ? picture_ : nullptr;
    // Stored before rendering, so a failed render is remembered too and the same request returns
    // null without another try.
    rendered_ = std::move(key);
    if (!picture_) {
        picture_ = std::make_shared<Texture>();
        picture_->keepPixels = false;  // painted whole each time the words change, then only drawn
    }
    // Render leaves the texture untouched on failure, so hasPicture_ is what keeps the old words
    // from being drawn.
    hasPicture_ =
        TextRasterizer::Render(text, pixelSize, rendered_.rgb, rendered_.align, *picture_);
    return hasPicture_ ? picture_ : nullptr;
}

void Text::AppendQuads(const ElementFrame& frame, std::vector<Quad>& out) {
    if (frame.pixelsPerUnit <= 0.0f) return;
    const TexturePtr picture = Rasterize(frame.pixelsPerUnit, frame.rect.size());
    if (!picture) return;
    const Vec2 size = Vec2(picture->width(), picture->height()) / frame.pixelsPerUnit;
    const Rect& r = frame.rect;
    // A picture larger than the rect makes the difference negative, so it spills over the edges
    // away from its alignment, or over both when centred.
    const Vec2 low(r.x + (r.width - size.x) * HorizontalShare(alignment),
                   r.y + (r.height - size.y) * VerticalShare(alignment));
    Quad q;
    q.corners[0] = frame.Map(low);
    q.corners[1] = frame.Map(low + Vec2(size.x, 0.0f));
    q.corners[2] = frame.Map(low + size);
    q.corners[3] = frame.Map(low + Vec2(0.0f, size.y));
    q.texture = picture;
    // The colour is in the picture; only the alpha and the tint ride on the quad.
    q.color = Vec4(Vec3(stateTint), color.a * stateTint.a);
    q.material = material;
    out.push_back(std::move(q));
}

}  // namespace engine
