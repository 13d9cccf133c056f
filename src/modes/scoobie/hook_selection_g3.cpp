/*
 * Fits one hook choice to the cord and passes its index on to the chain holder. A press and
 * UnlockTheHook both end in SelectHook, which puts the listed hooks away before it fits its own
 * pair. That order matters: if the pair is itself in disableHooks, the other way round would hide
 * it again. The cord and the last chosen index are static, so all choices share them.
 */
#include "modes/scoobie/hook_selection_g3.h"

#include "engine/wires.h"
#include "flow/haptic_feedback.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/thread/thread_objects.h"

// Each choice overwrites get, so it refers to the one that woke last.
void HookSelectionG3::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void HookSelectionG3::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

// Fitting a hook after the bend would hang it on a finished ring, so the choice must be on screen.
void HookSelectionG3::UnlockTheHook() {
    if (!gameObject().activeInHierarchy()) return;
    SelectHook();
}

void HookSelectionG3::SelectHook() {
    PutAwayEveryHook();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::SoftImpact);
    if (effect1Bottom) effect1Bottom->Play();
    if (effect1Top) effect1Top->Play();
    FitThisHook();
    thread_mode::Show(gotoStep3NextButton, true);
    // Stored even without an attachmentHolder, so the static index still follows the latest
    // choice.
    attachmentHolderIndex = attachmentIndex;
    if (attachmentHolder)
        if (auto* holder = attachmentHolder->GetComponent<G3SelectChainHolder>())
            holder->Select(attachmentIndex);
}

void HookSelectionG3::PutAwayEveryHook() {
    engine::Transform* list = HookList ? &HookList->transform() : nullptr;
    for (const auto& part : disableHooks) {
        if (!part) continue;
        part->SetActive(false);
        if (list) part->transform().SetParent(list, true);
    }
}

// Without a cord the pair is still shown but keeps its parent.
void HookSelectionG3::FitThisHook() {
    thread_mode::Show(enableHookTop, true);
    thread_mode::Show(enableHookBottom, true);
    if (!scoobie) return;
    for (const auto* part : {&enableHookBottom, &enableHookTop})
        if (*part) (*part)->transform().SetParent(&scoobie->transform(), true);
}

engine::WireList HookSelectionG3::ExpectedWires() const {
    return {LOOMIQUE_WIRE(enableHookTop),   LOOMIQUE_WIRE(enableHookBottom),
            LOOMIQUE_WIRE(HookList),        LOOMIQUE_WIRE(effect1Top),
            LOOMIQUE_WIRE(effect1Bottom),   LOOMIQUE_WIRE(gotoStep3NextButton),
            LOOMIQUE_WIRE(attachmentHolder)};
}
