/*
 * Runs the zoom as a coroutine begun in Start; zooming_ tells OnDisable whether it was cut short,
 * so a finished zoom leaves the scale alone.
 */
#include "shared/top_ui_zoom_effect.h"

#include "engine/time.h"

void TopUIZoomEffect::Start() {
    zooming_ = true;
    StartCoroutine(Zoom());
}

void TopUIZoomEffect::OnDisable() {
    if (!zooming_) return;
    zooming_ = false;
    transform().setLocalScale(toScale);
}

engine::Routine TopUIZoomEffect::Zoom() {
    constexpr float kDuration = 0.75f;
    const float rate = 1.0f / kDuration;
    const engine::Vec3 start = transform().localScale();
    float progress = 0.0f;
    while (progress < 1.0f) {
        progress += engine::Time::deltaTime() * rate;
        // The last step can overshoot: 0.98 plus 0.04 is 1.02, clamped to 1 so the scale ends on
        // toScale.
        transform().setLocalScale(start + (toScale - start) * engine::Clamp01(progress));
        co_await engine::NextFrame{};
    }
    zooming_ = false;
}
