/*
 * Builds the camera's matrices and converts points between world, viewport (0 to 1 across the
 * camera's rect) and screen pixels. World to screen passes through the viewport, and the way back
 * follows a ray through the viewport point. Sizes come from the target texture when one is set,
 * otherwise from Screen.
 */
#include "engine/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/screen.h"

namespace engine {

// Takes the first match in the world's object order, so of two enabled tagged cameras the earlier
// one wins.
Camera* Camera::main() {
    for (const auto& o : CurrentWorld().objects()) {
        if (!o->activeInHierarchy() || o->destroying || o->tag != "MainCamera") continue;
        if (auto* c = o->GetComponent<Camera>(); c && c->enabled()) return c;
    }
    return nullptr;
}

int Camera::pixelWidth() const {
    const int full = targetTexture ? targetTexture->width() : Screen::width();
    // At least 1, so that aspect and the screen to viewport division never meet a zero. A full
    // width of 801 at rect.z 0.5 gives 400.
    return std::max(1, static_cast<int>(full * rect.z));
}

int Camera::pixelHeight() const {
    const int full = targetTexture ? targetTexture->height() : Screen::height();
    return std::max(1, static_cast<int>(full * rect.w));
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // A size of 5 at aspect 1.6 shows 8 units to each side and 5 up and down.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    const Mat4 pose = glm::translate(Mat4(1.0f), transform().position()) *
                      glm::mat4_cast(transform().rotation());
    // The pose leaves out scale, so scaling the object does not distort the view. Z is flipped
    // after the inverse because the camera looks along +Z and GL eye space along -Z: a point 10
    // ahead gets eye z -10.
    return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 eye = worldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * eye;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    // The depth comes from eye space, not the projection, so it is in world units and turns
    // negative behind the camera.
    return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z);
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    const int fullW = targetTexture ? targetTexture->width() : Screen::width();
    const int fullH = targetTexture ? targetTexture->height() : Screen::height();
    // With a full width of 800 and rect x and width both 0.5, viewport x 0.25 lands at 400 + 0.25
    // * 400 = 500.
    return Vec3(rect.x * fullW + v.x * pixelWidth(), rect.y * fullH + v.y * pixelHeight(), v.z);
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    const int fullW = targetTexture ? targetTexture->width() : Screen::width();
    const int fullH = targetTexture ? targetTexture->height() : Screen::height();
    return Vec3((s.x - rect.x * fullW) / pixelWidth(), (s.y - rect.y * fullH) / pixelHeight(), s.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vec3& v) const {
    const Mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    // The same viewport point is taken back from both ends of GL's depth range, so the ray starts
    // on the near plane, not at the camera. The divide by w below undoes the perspective.
    Vec4 nearP = inv * Vec4(nx, ny, -1.0f, 1.0f);
    Vec4 farP = inv * Vec4(nx, ny, 1.0f, 1.0f);
    nearP /= nearP.w;
    farP /= farP.w;
    return Ray{Vec3(nearP), glm::normalize(Vec3(farP - nearP))};
}

Ray Camera::ScreenPointToRay(const Vec3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    const Ray ray = ViewportPointToRay(v);
    const Vec3 fwd = transform().forward();
    if (orthographic) {
        // The ray starts on the near plane; move on to the asked depth.
        return ray.origin + fwd * (v.z - nearClipPlane);
    }
    // v.z is depth along the view axis, not distance along the ray. Where along is 0.5, a depth of
    // 10 needs 20 units of ray, measured from the camera's position, which perspective rays pass
    // through.
    const float along = glm::dot(ray.direction, fwd);
    return transform().position() + ray.direction * (v.z / (along != 0.0f ? along : 1e-6f));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

}  // namespace engine
