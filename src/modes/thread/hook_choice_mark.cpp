/*
 * Mirrors the active flag of the choice's top hook part onto the frame, writing only on a change.
 */
#include "modes/thread/hook_choice_mark.h"

#include "engine/game_object.h"
#include "modes/thread/hook_selection.h"

void HookChoiceMark::Update() {
    if (!choice || !frame) return;
    const bool fitted = choice->enableHookTop && choice->enableHookTop->activeSelf();
    if (frame->activeSelf() != fitted) frame->SetActive(fitted);
}
