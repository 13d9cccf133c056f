/*
 * Reacts when a charm's trigger meets a tagged holder: haptic, effect, count and snap all happen
 * in that one call, while the per-frame update arms removal by tap and reveals the next button
 * once.
 */
#include "shared/chain_properties.h"

#include "engine/input.h"
#include "engine/physics/collider.h"
#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "shared/attachment_snap.h"

void ChainProperties::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void ChainProperties::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("ChainAttachmentBox")) return;
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Success);
    hasHitThread = true;
    if (effect) effect->Play();
    ++counter;
    attachment::SnapToHolder(gameObject(), other.gameObject());
}

void ChainProperties::Update() {
    vibrationStatus = feedback::ReadVibrations();
    deltaTime += engine::Time::deltaTime();
    // Nothing in these methods resets deltaTime, so the wait runs over the charm's updates, not
    // from the moment of the snap.
    if (engine::Input::GetMouseButtonUp(0) && deltaTime > kRemovableAfter) mouseUp = true;
    if (!once && counter > 0) {
        once = true;
        if (NextButtonShowOff) NextButtonShowOff->SetActive(true);
    }
}
