/*
 * Maps between root space (canvas units, origin at the canvas's minimum corner), screen pixels and
 * world positions. Screen canvases need just an offset and a scale, both taken from the area they
 * cover; world canvases go through the transform and, for pointer positions, the event camera.
 * Nothing is cached here, so a resized window or switched camera shows in the next call.
 * rootToOutput and ScreenToRoot must agree on origin and pivot shift, or presses land beside what
 * is drawn.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/screen.h"
#include "engine/transform.h"

namespace engine {
namespace {

constexpr Vec2 kWorldCanvasSize{100.0f, 100.0f};  // a world canvas without a RectTransform

// The floor keeps a zero-sized area from giving minus infinity.
float SafeLog2(float v) {
    return std::log2(std::max(v, 1e-6f));
}

}  // namespace

bool Canvas::isRootCanvas() const {
    for (const Transform* p = transform().parent(); p; p = p->parent())
        if (p->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

bool Canvas::isScreenSpace() const {
    return renderMode != RenderMode::WorldSpace;
}

Camera* Canvas::eventCamera() const {
    switch (renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return worldCamera.get();
        case RenderMode::WorldSpace:
            return worldCamera ? worldCamera.get() : Camera::main();
    }
    return nullptr;
}

Vec4 Canvas::screenArea() const {
    // Without a camera, a camera canvas drops through to the whole screen.
    if (const Camera* cam = eventCamera(); cam && renderMode == RenderMode::ScreenSpaceCamera) {
        const Vec3 origin = cam->ViewportToScreenPoint(Vec3(0.0f));
        return Vec4(origin.x, origin.y, cam->pixelWidth(), cam->pixelHeight());
    }
    return Vec4(0.0f, 0.0f, Screen::width(), Screen::height());
}

float Canvas::scaleFactor() const {
    if (!isScreenSpace()) return 1.0f;
    const Vec4 area = screenArea();
    const float byWidth = SafeLog2(area.z / std::max(referenceResolution.x, 1.0f));
    const float byHeight = SafeLog2(area.w / std::max(referenceResolution.y, 1.0f));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height give 1 and -1, so a match of 0.5 yields a scale of 1, where a plain average would
    // give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

float Canvas::pixelsPerUnit() const {
    return isScreenSpace() ? scaleFactor() : dynamicPixelsPerUnit;
}

Vec2 Canvas::size() const {
    if (isScreenSpace()) return Vec2(screenArea().z, screenArea().w) / scaleFactor();
    const auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->sizeDelta : kWorldCanvasSize;
}

Vec2 Canvas::worldPivot() const {
    const auto* rt = gameObject().GetComponent<RectTransform>();
    return rt ? rt->pivot : Vec2(0.5f);
}

RectPlacement Canvas::rootPlacement() const {
    const Vec2 s = size();
    return RectPlacement{Rect{0.0f, 0.0f, s.x, s.y}, glm::mat3(1.0f)};
}

Mat4 Canvas::rootToOutput() const {
    if (isScreenSpace()) {
        const Vec4 area = screenArea();
        const float sf = scaleFactor();
        return glm::scale(glm::translate(Mat4(1.0f), Vec3(area.x, area.y, 0.0f)),
                          Vec3(sf, sf, 1.0f));
    }
    // Puts the pivot, not the corner, at the transform's position: a 100 x 100 canvas with pivot
    // 0.5 is shifted by -50 on both axes, before its scale and rotation apply.
    const Vec2 shift = -size() * worldPivot();
    return glm::translate(transform().localToWorldMatrix(), Vec3(shift, 0.0f));
}

bool Canvas::ScreenToRoot(Vec2 screen, Vec2& root) const {
    if (isScreenSpace()) {
        const Vec4 area = screenArea();
        root = (screen - Vec2(area.x, area.y)) / scaleFactor();
        return true;
    }
    const Camera* cam = eventCamera();
    if (!cam) return false;
    const Ray ray = cam->ScreenPointToRay(Vec3(screen, 0.0f));
    const Vec3 normal = transform().forward();
    const float facing = glm::dot(ray.direction, normal);
    // Near zero the ray runs along the canvas's plane and the division below would blow up.
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(transform().position() - ray.origin, normal) / facing;
    if (distance < 0.0f) return false;  // the canvas is behind the camera
    const Vec3 local = transform().InverseTransformPoint(ray.GetPoint(distance));
    // Undoes the pivot shift made in rootToOutput.
    root = Vec2(local) + size() * worldPivot();
    return true;
}

Vec2 Canvas::RootToScreen(Vec2 root) const {
    const Vec3 out = Vec3(rootToOutput() * Vec4(root, 0.0f, 1.0f));
    if (isScreenSpace()) return Vec2(out);
    const Camera* cam = eventCamera();
    return cam ? Vec2(cam->WorldToScreenPoint(out)) : Vec2(out);
}

}  // namespace engine
