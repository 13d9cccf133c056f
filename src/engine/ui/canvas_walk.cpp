/*
 * Builds a flat draw list from the scene afresh on each call. Root canvases are filtered and
 * sorted first; then each one's tree is walked depth first, handing every child its parent's
 * placement and appending graphics as they are met, so list order is drawing order. Nested
 * canvases get no special treatment and add to their root's list.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>
#include <tuple>

#include "engine/camera.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {
namespace {

// A 2D placement map as a 3D one that keeps z.
Mat4 Lift(const glm::mat3& m) {
    // glm matrices are indexed by column: the 2D translation in column 2 moves to column 3, and
    // column 2 stays identity to pass z through.
    Mat4 out(1.0f);
    out[0] = Vec4(m[0].x, m[0].y, 0.0f, 0.0f);
    out[1] = Vec4(m[1].x, m[1].y, 0.0f, 0.0f);
    out[3] = Vec4(m[2].x, m[2].y, 0.0f, 1.0f);
    return out;
}

struct WalkContext {
    Mat4 rootToOutput;
    float pixelsPerUnit;
    std::vector<DrawnGraphic>& out;
};

void AddGraphics(const GameObject& object, const RectPlacement& placed, WalkContext& ctx) {
    const ElementFrame frame{placed.rect, ctx.rootToOutput * Lift(placed.toRoot),
                             ctx.pixelsPerUnit};
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) ctx.out.push_back(DrawnGraphic{g, placed, frame});
}

// An object without a RectTransform covers its parent's rect, and so do its children.
void Visit(const Transform& t, const RectPlacement& parent, WalkContext& ctx) {
    const GameObject& object = t.gameObject();
    // Returning here drops the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.destroying) return;
    const auto* rt = object.GetComponent<RectTransform>();
    const RectPlacement placed = rt ? rt->PlaceIn(parent) : parent;
    AddGraphics(object, placed, ctx);
    for (const Transform* child : t.children()) Visit(*child, placed, ctx);
}

CanvasPass Walk(Canvas& canvas) {
    CanvasPass pass{&canvas, {}};
    WalkContext ctx{canvas.rootToOutput(), canvas.pixelsPerUnit(), pass.graphics};
    const RectPlacement root = canvas.rootPlacement();
    // The canvas object fills root space itself, so its RectTransform isn't placed again as Visit
    // would do.
    AddGraphics(canvas.gameObject(), root, ctx);
    for (const Transform* child : canvas.transform().children()) Visit(*child, root, ctx);
    return pass;
}

auto DrawRank(const Canvas& c) {
    const Camera* cam = c.eventCamera();
    // Tuples compare left to right and false sorts before true: a camera canvas at depth 5 gives
    // (false, 5, order) and precedes an overlay's (true, 0, order) whatever their orders.
    return std::make_tuple(cam == nullptr, cam ? cam->depth : 0.0f, c.sortingOrder);
}

// Drawn by a live camera, or an overlay; a canvas whose camera is switched off shows nowhere.
bool Drawable(const Canvas& c) {
    const Camera* cam = c.eventCamera();
    return cam ? cam->isActiveAndEnabled() : c.isScreenSpace();
}

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* c : FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled() && c->isRootCanvas() && Drawable(*c)) canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return DrawRank(*a) < DrawRank(*b); });
    return canvases;
}

}  // namespace

std::vector<CanvasPass> WalkCanvases() {
    std::vector<CanvasPass> passes;
    for (Canvas* canvas : RootCanvasesInDrawOrder()) passes.push_back(Walk(*canvas));
    return passes;
}

}  // namespace engine
