/*
 * Restart launches a coroutine that plays the haptic at once and requests the scene a second
 * later, so the click is felt before the reload.
 */
#include "modes/popit/ui_pop.h"

#include "engine/scene_manager.h"
#include "flow/haptic_feedback.h"
#include "flow/scene_map.h"

void UIPop::Restart() {
    StartCoroutine(RestartLater());
}

engine::Routine UIPop::RestartLater() {
    feedback::PlayHaptic(feedback::ReadVibrations(), platform::HapticType::Selection);
    co_await engine::WaitForSeconds{kRestartDelay};
    engine::SceneManager::LoadSceneAsync(scenes::kPopit);
}
