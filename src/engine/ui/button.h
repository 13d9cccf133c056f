// A pressable element: a click (press and release on the button) calls onClick while it is
// interactable. It can tint its graphic while held.
#pragma once
#include <functional>
#include <optional>

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Button : public Behaviour, public PointerHandler {
  public:
    std::function<void()> onClick;
    bool interactable = true;
    // Multiplies the target graphic's colour while pressed; none leaves it alone.
    std::optional<Vec4> pressedTint;
    // The graphic tinted; the object's own graphic when empty.
    Ref<Graphic> targetGraphic;

    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override;

  private:
    void SetTint(Vec4 tint);

    bool pressed_ = false;
};

}  // namespace engine
