/*
 * Swaps the hook on the bracelet for the one this choice stands for. SelectHook puts away the
 * listed parts, shows this choice's top and bottom, hangs them on the bracelet and passes
 * attachmentIndex on to the chain holder.
 */
#include "modes/thread/hook_selection.h"

#include "flow/haptic_feedback.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/thread_objects.h"
#include "platform/services.h"

void HookSelection::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void HookSelection::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void HookSelection::UnlockTheHook() {
    platform::LogDebug("unlock called");
    SelectHook();
}

void HookSelection::SelectHook() {
    // Must run before FitThisHook: if disableHooks also lists this hook's own parts, the later
    // call shows them again, while the reverse order would leave them hidden.
    PutAwayEveryHook();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::SoftImpact);
    if (effect1Bottom) effect1Bottom->Play();
    if (effect1Top) effect1Top->Play();
    FitThisHook();
    thread_mode::Show(gotoStep3NextButton, true);
    attachmentHolderIndex = attachmentIndex;
    if (attachmentHolder)
        if (auto* holder = attachmentHolder->GetComponent<G1SelectChainHolder>())
            holder->Select(attachmentIndex);
}

void HookSelection::PutAwayEveryHook() {
    engine::Transform* list = HookList ? &HookList->transform() : nullptr;
    for (const auto& part : disableHooks) {
        if (!part) continue;
        part->SetActive(false);
        // With no HookList the part is only hidden and keeps its present parent.
        if (list) part->transform().SetParent(list, true);
    }
}

void HookSelection::FitThisHook() {
    thread_mode::Show(enableHookTop, true);
    thread_mode::Show(enableHookBottom, true);
    // Without a bracelet the two parts still show, but stay under their old parent.
    if (!Bracelet) return;
    for (const auto* part : {&enableHookBottom, &enableHookTop})
        if (*part) (*part)->transform().SetParent(&Bracelet->transform(), true);
}
