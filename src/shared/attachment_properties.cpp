/*
 * Handles a touch with a tagged holder in one go, from haptic to snap, while Update tracks the
 * item's age and the first attachment of its kind.
 */
#include "shared/attachment_properties.h"

#include "engine/input.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "shared/attachment_snap.h"

void AttachmentProperties::Awake() {
    BecomeLive();
    vibrationStatus = feedback::ReadVibrations();
}

void AttachmentProperties::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag(HolderTag())) return;
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    hasHitThread = true;
    OnSnapped();
    if (effect) effect->Play();
    CountAttachment();
    attachment::SnapToHolder(gameObject(), other.gameObject());
}

void AttachmentProperties::Update() {
    vibrationStatus = feedback::ReadVibrations();
    // Adds up the time since creation, not one frame's length. A release at 0.3 seconds is
    // ignored; one at 0.6 sets mouseUp, which is not cleared here.
    deltaTime += engine::Time::deltaTime();
    // The release that ends the drag out of the panel counts too, though the panel claimed it.
    const bool released = engine::Input::GetMouseButtonUp(0, engine::PointerReach::Anywhere);
    if (released && deltaTime > kRemovableAfter) mouseUp = true;
    if (!once && Attachments() > 0) {
        once = true;
        if (NextButtonShowOff) NextButtonShowOff->SetActive(true);
    }
}
