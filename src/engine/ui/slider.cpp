/*
 * Turns pointer positions into a value and the value into anchors. A press or drag is mapped to a
 * fraction of the track, corrected by the grip, and stored through Set, which clamps it, moves the
 * fill and handle, and then calls the listener. LateUpdate lays the visuals out again, so changes
 * made directly to the public limits or direction show as well.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/transform.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The limits are sorted first because std::clamp needs low <= high, and minValue may be the
    // larger one.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    // Read through value(), so the comparison uses the old value as the present limits allow it.
    // The visuals move before the callback, which therefore sees the slider in its new state.
    const float before = value();
    value_ = Clamped(v);
    UpdateVisuals();
    if (notify && value_ != before && onValueChanged) onValueChanged(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// The handle itself moves with the value, so the pointer is measured against its parent, which
// stays put.
const RectTransform* Slider::Track() const {
    if (handleRect) {
        if (const Transform* parent = handleRect->transform().parent())
            if (const auto* track = parent->gameObject().GetComponent<RectTransform>())
                return track;
    }
    return gameObject().GetComponent<RectTransform>();
}

bool Slider::PointerAlong(Vec2 screen, float& along) const {
    const RectTransform* track = Track();
    Vec2 local;
    if (!track || !track->ScreenPointToLocalPoint(screen, local)) return false;
    const Rect r = track->rect();
    const float length = horizontal() ? r.width : r.height;
    if (length <= 0.0f) return false;
    // On a track from -100 to 100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Past the ends it leaves 0 to 1; setNormalizedValue clamps it.
    along = horizontal() ? (local.x - r.x) / length : (local.y - r.y) / length;
    if (reversed()) along = 1.0f - along;
    return true;
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!interactable) return;
    grip_ = 0.0f;
    const GameObject* hit = data.pointerCurrentRaycast.get();
    const bool onHandle = hit && handleRect && hit->transform().IsChildOf(&handleRect->transform());
    float along = 0.0f;
    // With the handle at 0.5 and a press at 0.53 the grip is 0.03, so a drag to 0.73 sets 0.7. It
    // must be set before OnDrag, which subtracts it.
    if (onHandle && PointerAlong(data.position, along)) grip_ = along - normalizedValue();
    OnDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    float along = 0.0f;
    if (interactable && PointerAlong(data.position, along)) setNormalizedValue(along - grip_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vec2(0.0f);
        fill->anchorMax = Vec2(1.0f);
        fill->anchorMin[axis] = reversed() ? 1.0f - n : 0.0f;
        fill->anchorMax[axis] = reversed() ? 1.0f : n;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = Vec2(0.0f);
        handle->anchorMax = Vec2(1.0f);
        // Equal anchors pin the handle to one point of the track, so its length along the axis is
        // its sizeDelta.
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed() ? 1.0f - n : n;
    }
}

}  // namespace engine
