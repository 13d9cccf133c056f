/*
 * Works out where interface elements lie by walking up the hierarchy: an element's placement is
 * its parent's placement with its own anchors, pivot, turn and scale applied, and a root canvas
 * supplies the first one. No result is kept here, so a changed anchor counts at the next query and
 * a deeper element costs more steps. Corner and bounds queries map the rect's corners from local
 * to root space, and on through the canvas where needed; hit tests go the opposite way.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The 2D part of a transform's rotation and scale: a Y turn reads as a narrowing, so a card flip
// animated on the transform shows on the interface too.
glm::mat3 LocalTurnAndScale(const Transform& t) {
    // A glm matrix holds the turned axes as columns, so scaling a column stretches the element
    // along its own axis before the turn. A Y turn of 60 degrees leaves turn[0][0] at 0.5, and the
    // element shows half as wide.
    const glm::mat3 turn = glm::mat3_cast(t.localRotation());
    const Vec3 s = t.localScale();
    glm::mat3 m(1.0f);
    m[0] = Vec3(turn[0][0] * s.x, turn[0][1] * s.x, 0.0f);
    m[1] = Vec3(turn[1][0] * s.y, turn[1][1] * s.y, 0.0f);
    return m;
}

glm::mat3 Translation(Vec2 offset) {
    glm::mat3 m(1.0f);
    m[2] = Vec3(offset, 1.0f);
    return m;
}

// The placement an element's rect is laid out in: the nearest element or root canvas above it.
RectPlacement ParentPlacement(const GameObject& object) {
    for (const Transform* p = object.transform().parent(); p; p = p->parent()) {
        const GameObject& above = p->gameObject();
        // Tested before the RectTransform, because a root canvas ends the climb even if it has one
        // too. Objects with neither component are passed over, and their turn and scale do not
        // count.
        if (const auto* c = above.GetComponent<Canvas>(); c && c->isRootCanvas())
            return c->rootPlacement();
        if (const auto* rt = above.GetComponent<RectTransform>()) return rt->placement();
    }
    return RectPlacement{};  // outside any canvas: a zero rect at the origin
}

}  // namespace

bool RectPlacement::FromRoot(Vec2 root, Vec2& local) const {
    // The determinant is the factor by which areas grow on the way to root space; near 0 there is
    // no inverse, and local stays unwritten.
    const float det = toRoot[0][0] * toRoot[1][1] - toRoot[1][0] * toRoot[0][1];
    if (std::abs(det) < 1e-12f) return false;
    local = Vec2(glm::inverse(toRoot) * Vec3(root, 1.0f));
    return true;
}

void RectTransform::StretchToParent() {
    anchorMin = Vec2(0.0f);
    anchorMax = Vec2(1.0f);
    anchoredPosition = Vec2(0.0f);
    sizeDelta = Vec2(0.0f);
}

Canvas* RectTransform::canvas() const {
    // The loop has no early exit: the last canvas found is the top-most one, so an element under
    // nested canvases gets the outer.
    Canvas* root = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

RectPlacement RectTransform::PlaceIn(const RectPlacement& parent) const {
    const Rect& area = parent.rect;
    // In an 800 by 600 parent at the origin, the default anchors meet at (400, 300), so the size
    // is just sizeDelta, 100 by 100. The pivot lands on (400, 300) and the rect runs from -50 to
    // 50 around it.
    const Vec2 lowAnchor = area.min() + area.size() * anchorMin;
    const Vec2 highAnchor = area.min() + area.size() * anchorMax;
    const Vec2 size = highAnchor - lowAnchor + sizeDelta;
    const Vec2 pivotAt = lowAnchor + (highAnchor - lowAnchor) * pivot + anchoredPosition;
    RectPlacement placed;
    placed.rect = Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // Applied from right to left: turn and scale around the pivot, then move it into the parent,
    // then go on to the root. Turning after the move would swing the element around the parent's
    // origin.
    placed.toRoot = parent.toRoot * Translation(pivotAt) * LocalTurnAndScale(transform());
    return placed;
}

RectPlacement RectTransform::placement() const {
    if (const auto* c = gameObject().GetComponent<Canvas>(); c && c->isRootCanvas())
        return c->rootPlacement();
    return PlaceIn(ParentPlacement(gameObject()));
}

Rect RectTransform::rect() const {
    return placement().rect;
}

Rect RectTransform::canvasRect() const {
    const RectPlacement p = placement();
    // A turned element's lowest and highest points can be any of its corners, so all four are
    // compared.
    Vec2 low(p.ToRoot(p.rect.min())), high(low);
    for (Vec2 corner :
         {Vec2(p.rect.max().x, p.rect.y), p.rect.max(), Vec2(p.rect.x, p.rect.max().y)}) {
        low = glm::min(low, p.ToRoot(corner));
        high = glm::max(high, p.ToRoot(corner));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const RectPlacement p = placement();
    const Rect& r = p.rect;
    const Vec2 local[4] = {r.min(), {r.max().x, r.y}, r.max(), {r.x, r.max().y}};
    const Canvas* c = canvas();
    const Mat4 toOutput = c ? c->rootToOutput() : Mat4(1.0f);
    std::array<Vec3, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = Vec3(toOutput * Vec4(p.ToRoot(local[i]), 0.0f, 1.0f));
    return out;
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() const {
    const RectPlacement p = placement();
    const Rect& r = p.rect;
    const Vec2 local[4] = {r.min(), {r.max().x, r.y}, r.max(), {r.x, r.max().y}};
    const Canvas* c = canvas();
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vec2 root = p.ToRoot(local[i]);
        out[i] = c ? c->RootToScreen(root) : root;
    }
    return out;
}

Vec2 RectTransform::ScreenCenter() const {
    const std::array<Vec2, 4> corners = GetScreenCorners();
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    const Canvas* c = canvas();
    Vec2 root;
    if (!c || !c->ScreenToRoot(screen, root)) return false;
    return placement().FromRoot(root, local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const Canvas* c = canvas();
    const RectPlacement p = placement();
    Vec2 root, local;
    // The order matters: each call fills the point that the next one reads, and a failed mapping
    // stops before an unset value is used.
    return c && c->ScreenToRoot(screen, root) && p.FromRoot(root, local) && p.rect.Contains(local);
}

RectTransform* CreateUiObject(std::string name, Transform* parent) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    return object->AddComponent<RectTransform>();
}

}  // namespace engine
