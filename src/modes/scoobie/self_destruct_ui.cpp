/*
 * Starts a coroutine on each enable that deactivates its own object after delay seconds.
 */
#include "modes/scoobie/self_destruct_ui.h"

#include "engine/game_object.h"
#include "engine/routine.h"

void SelfDestructUI::OnEnable() {
    StartCoroutine(HideAfterDelay());
}

engine::Routine SelfDestructUI::HideAfterDelay() {
    co_await engine::WaitForSeconds{delay};
    gameObject().SetActive(false);
}
