/*
 * Plays the smoke, waits kSwapAfter, then shows the cord before deactivating its own object; unset
 * references are skipped.
 */
#include "modes/scoobie/thread_animation.h"

#include "engine/game_object.h"
#include "engine/routine.h"

void ThreadAnimation::PlayEffect() {
    if (SmokeEffect) SmokeEffect->Play();
    StartCoroutine(ShowScoobie());
}

engine::Routine ThreadAnimation::ShowScoobie() {
    co_await engine::WaitForSeconds{kSwapAfter};
    if (Scoobie) Scoobie->SetActive(true);
    gameObject().SetActive(false);
}
