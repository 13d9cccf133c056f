// The root of an interface: where its elements are drawn (over everything, in front of a camera,
// or in the world) and how canvas units scale to pixels. Screen canvases scale a reference
// resolution to the window, matching its width, its height or a blend, so layouts hold when the
// window is resized. A Canvas below another Canvas is a plain container of its root.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Behaviour {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Draws a camera canvas and turns pointer positions into a world canvas; switchable at run
    // time. A camera canvas without one acts as an overlay; a world canvas falls back on the
    // main camera.
    Ref<Camera> worldCamera;
    int sortingOrder = 0;  // higher draws later and takes the pointer first
    Vec2 referenceResolution{540.0f, 960.0f};
    float matchWidthOrHeight = 0.5f;  // 0 keeps the width's scale, 1 the height's
    // Text resolution on a world canvas, in texels per canvas unit.
    float dynamicPixelsPerUnit = 1.0f;

    bool isRootCanvas() const;
    // Screen space after the fallbacks above (an overlay, or a live camera canvas).
    bool isScreenSpace() const;
    // The camera that draws it and sees the pointer for it; null for an overlay.
    Camera* eventCamera() const;
    // Pixels per canvas unit on a screen canvas; 1 on a world canvas.
    float scaleFactor() const;
    // Texel density for text: the scale factor on screen, dynamicPixelsPerUnit in the world.
    float pixelsPerUnit() const;
    // Size in canvas units: the covered screen area over the scale factor, or the RectTransform's
    // size on a world canvas.
    Vec2 size() const;

    RectPlacement rootPlacement() const;
    // Root space (canvas units) to screen pixels (z 0) or to world positions.
    Mat4 rootToOutput() const;
    // False when the point misses the canvas's plane or there is no camera to look through.
    bool ScreenToRoot(Vec2 screen, Vec2& root) const;
    Vec2 RootToScreen(Vec2 root) const;

  private:
    // The pixels a screen canvas covers: x, y, width, height.
    Vec4 screenArea() const;
    Vec2 worldPivot() const;
};

}  // namespace engine
