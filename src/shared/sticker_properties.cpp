/*
 * Handles a sticker entering a tagged holder: feedback, the hasHitThread flag, the count and the
 * snap follow in one call. Update rereads the vibration setting, sets mouseUp on a release after
 * the delay, and shows the next button once.
 */
#include "shared/sticker_properties.h"

#include "engine/input.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "platform/services.h"
#include "shared/attachment_snap.h"

void StickerProperties::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void StickerProperties::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("StickerAttachmentBox")) return;
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    hasHitThread = true;
    platform::LogDebug("called");
    if (effect) effect->Play();
    ++counter;
    attachment::SnapToHolder(gameObject(), other.gameObject());
}

void StickerProperties::Update() {
    vibrationStatus = feedback::ReadVibrations();
    deltaTime += engine::Time::deltaTime();
    if (engine::Input::GetMouseButtonUp(0) && deltaTime > kRemovableAfter) mouseUp = true;
    // The counter is static, so an attachment made by another sticker satisfies this test too.
    if (!once && counter > 0) {
        once = true;
        if (NextButtonShowOff) NextButtonShowOff->SetActive(true);
    }
}
