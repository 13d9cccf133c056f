/*
 * Swaps the visible hook and passes its attachment number to G2SelectChainHolder through a static
 * field.
 */
#include "modes/beads/hook_selection_g2.h"

#include "flow/haptic_feedback.h"
#include "modes/beads/g2_select_chain_holder.h"
#include "modes/thread/thread_objects.h"

void HookSelectionG2::Awake() {
    get = this;
    vibrationStatus = feedback::ReadVibrations();
}

void HookSelectionG2::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void HookSelectionG2::SelectHook() {
    // Hiding comes first, so this hook's own halves end up shown even if they are in the list.
    for (const auto& half : disableHooks) thread_mode::Show(half, false);
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::SoftImpact);
    if (effect1Bottom) effect1Bottom->Play();
    if (effect1Top) effect1Top->Play();
    thread_mode::Show(enableHookTop, true);
    thread_mode::Show(enableHookBottom, true);
    thread_mode::Show(gotoStep3NextButton, true);
    // Must be stored before Select, which reads this field and takes no argument.
    attachmentHolderIndex = attachmentIndex;
    if (attachmentHolder)
        if (auto* holder = attachmentHolder->GetComponent<G2SelectChainHolder>()) holder->Select();
}
