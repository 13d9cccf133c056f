// A camera: what it sees (perspective or orthographic, culling by layer), where it draws (the
// screen or a render target, a viewport rect, depth order) and conversions between screen,
// viewport and world. Left-handed: the camera looks along its +Z.
#pragma once
#include <cstdint>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    // The enabled camera tagged "MainCamera", or null.
    static Camera* main();

    bool orthographic = false;
    float fieldOfView = 60.0f;  // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // lower draws first
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    Vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport: x, y, width, height
    RenderTexturePtr targetTexture;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    Mat4 projectionMatrix() const;
    // World to GL eye space (right-handed, looking down -Z).
    Mat4 worldToCameraMatrix() const;

    // Screen points are pixels from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Vec3 ScreenToViewportPoint(const Vec3& screen) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ViewportPointToRay(const Vec3& viewport) const;

    bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }
};

}  // namespace engine
