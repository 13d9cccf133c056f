/*
 * Tracks a press from pointer down to release, tinting the graphic in between and calling a copy
 * of onClick at the end.
 */
#include "engine/ui/button.h"

#include "engine/game_object.h"

namespace engine {

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable) return;
    pressed_ = true;
    if (pressedTint) SetTint(*pressedTint);
}

void Button::OnPointerUp(PointerEventData& data) {
    if (!pressed_) return;
    pressed_ = false;
    if (pressedTint) SetTint(Vec4(1.0f));
    // Tested after the tint is cleared, so a button made non-interactable while held loses its
    // tint but sends no click.
    if (!interactable || !data.eligibleForClick || !onClick) return;
    // The handler may replace onClick or destroy this button at once.
    const std::function<void()> click = onClick;
    click();
}

void Button::OnDisable() {
    if (pressed_ && pressedTint) SetTint(Vec4(1.0f));
    pressed_ = false;
}

void Button::SetTint(Vec4 tint) {
    Graphic* graphic = targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
    if (graphic) graphic->stateTint = tint;
}

}  // namespace engine
