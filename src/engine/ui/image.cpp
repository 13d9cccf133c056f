#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The drawn rect with its sprite: pieces of it are named by normalised points (0 to 1 across the
// rect), which give both the corner's position and its uv, so every piece maps the sprite exactly.
struct FillArea {
    const ElementFrame& frame;
    Rect drawn;
    Vec4 uv;
    Quad style;  // texture, colour and material shared by every piece

    Vec3 At(Vec2 n) const { return frame.Map(drawn.min() + drawn.size() * n); }
    Vec2 Uv(Vec2 n) const { return Vec2(uv.x + (uv.z - uv.x) * n.x, uv.y + (uv.w - uv.y) * n.y); }

    Quad Box(Vec2 a, Vec2 b) const {
        const Vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        Quad q = style;
        q.corners[0] = At(lo);
        q.corners[1] = At({hi.x, lo.y});
        q.corners[2] = At(hi);
        q.corners[3] = At({lo.x, hi.y});
        q.uv = Vec4(Uv(lo), Uv(hi));
        return q;
    }

    // A right triangle with the right angle at `corner`, one leg across to `across` and one up or
    // down to `upright`; the fourth corner doubles the third (see Quad).
    Quad Triangle(Vec2 across, Vec2 corner, Vec2 upright) const {
        Quad q = style;
        q.corners[0] = At(across);
        q.corners[1] = At(corner);
        q.corners[2] = q.corners[3] = At(upright);
        q.uv = Vec4(Uv(across), Uv(corner).x, Uv(upright).y);
        return q;
    }
};

// One quarter of a radial fill: the square between the centre and a corner, swept from the
// direction `from` toward `to` (unit axes) by up to 90 degrees. In the quarter's own
// coordinates (i along `from`, j along `to`, both 0 to 1) the swept part is a triangle under
// 45 degrees and a box plus a triangle beyond, every piece axis-aligned.
void AppendQuarter(const FillArea& area, Vec2 from, Vec2 to, float degrees,
                   std::vector<Quad>& out) {
    auto at = [&](float i, float j) { return Vec2(0.5f) + 0.5f * (from * i + to * j); };
    const bool fromIsAcross = from.x != 0.0f;
    // p0 to p1 runs along `from`, p1 to p2 along `to`, the right angle at p1.
    auto triangle = [&](Vec2 p0, Vec2 p1, Vec2 p2) {
        out.push_back(fromIsAcross ? area.Triangle(p0, p1, p2) : area.Triangle(p2, p1, p0));
    };
    if (degrees >= 90.0f) {
        out.push_back(area.Box(at(0, 0), at(1, 1)));
        return;
    }
    const float turn = glm::radians(degrees);
    if (degrees <= 45.0f) {
        triangle(at(0, 0), at(1, 0), at(1, std::tan(turn)));
        return;
    }
    const float reach = 1.0f / std::tan(turn);  // where the sweep meets the far side
    out.push_back(area.Box(at(reach, 0), at(1, 1)));
    triangle(at(0, 0), at(reach, 0), at(reach, 1));
}

void AppendRadial(const FillArea& area, float amount, int origin, bool clockwise,
                  std::vector<Quad>& out) {
    constexpr Vec2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // bottom, right, top, left
    Vec2 from = kStarts[((origin % 4) + 4) % 4];
    float sweep = amount * 360.0f;
    for (int quarter = 0; quarter < 4 && sweep > 0.0f; ++quarter, sweep -= 90.0f) {
        const Vec2 to = clockwise ? Vec2(from.y, -from.x) : Vec2(-from.y, from.x);
        AppendQuarter(area, from, to, std::min(sweep, 90.0f), out);
        from = to;
    }
}

void AppendLinear(const FillArea& area, float amount, bool vertical, bool fromFarEnd,
                  std::vector<Quad>& out) {
    const float lo = fromFarEnd ? 1.0f - amount : 0.0f;
    const float hi = fromFarEnd ? 1.0f : amount;
    out.push_back(vertical ? area.Box({0, lo}, {1, hi}) : area.Box({lo, 0}, {hi, 1}));
}

}  // namespace

Vec4 Image::SpriteUv() const {
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return Vec4(0, 0, 1, 1);
    const Vec4 r = sprite->rect;
    if (r.z <= 0.0f || r.w <= 0.0f) return Vec4(0, 0, 1, 1);
    const Vec2 size(texture->width(), texture->height());
    return Vec4(r.x / size.x, r.y / size.y, (r.x + r.z) / size.x, (r.y + r.w) / size.y);
}

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || !sprite->texture || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const Vec4 uv = SpriteUv();
    const float texels = std::abs(uv.z - uv.x) * sprite->texture->width();
    const float rows = std::abs(uv.w - uv.y) * sprite->texture->height();
    if (texels <= 0.0f || rows <= 0.0f) return rect;
    const float aspect = texels / rows;
    const Vec2 pivot(-rect.x / rect.width, -rect.y / rect.height);  // the rect sits around it
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    }
    return fitted;
}

void Image::AppendQuads(const ElementFrame& frame, std::vector<Quad>& out) {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    Quad style;
    style.texture = sprite ? sprite->texture : nullptr;
    style.color = drawColor();
    style.material = material;
    const FillArea area{frame, DrawnRect(frame.rect), SpriteUv(), style};
    if (amount >= 1.0f) {
        out.push_back(area.Box({0, 0}, {1, 1}));
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal:
            AppendLinear(area, amount, false, fillOrigin == 1, out);
            break;
        case FillMethod::Vertical:
            AppendLinear(area, amount, true, fillOrigin == 1, out);
            break;
        case FillMethod::Radial360:
            AppendRadial(area, amount, fillOrigin, fillClockwise, out);
            break;
    }
}

}  // namespace engine
