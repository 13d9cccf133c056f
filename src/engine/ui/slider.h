// A value between minValue and maxValue picked by pressing or dragging along the slider. The
// fill stretches from the start to the value and the handle sits at it; a press on the handle
// keeps the grip instead of jumping the handle's centre under the finger.
#pragma once
#include <functional>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour, public PointerHandler {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    SliderDirection direction = SliderDirection::LeftToRight;
    std::function<void(float)> onValueChanged;  // called when a change moves the value
    Ref<RectTransform> fillRect;
    // Its parent's rect is the track the pointer slides along; without a handle, the slider's own.
    Ref<RectTransform> handleRect;

    float value() const { return Clamped(value_); }
    // Clamps (and rounds for whole numbers), then tells onValueChanged if the value moved.
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float n);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void Start() override { UpdateVisuals(); }
    void LateUpdate() override { UpdateVisuals(); }

  private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    const RectTransform* Track() const;
    bool horizontal() const;
    bool reversed() const;
    // The pointer's place along the track, 0 at the start and 1 at the end; false off the canvas.
    bool PointerAlong(Vec2 screen, float& along) const;

    float value_ = 0.0f;
    float grip_ = 0.0f;  // the press's offset from the handle, along the track
};

}  // namespace engine
