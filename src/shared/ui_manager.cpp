/*
 * Plays a selection haptic, waits a second in a coroutine and loads the crafting scene again.
 */
#include "shared/ui_manager.h"

#include "engine/scene_manager.h"
#include "flow/haptic_feedback.h"
#include "flow/scene_map.h"

void UIManager::Restart() {
    StartCoroutine(RestartAfterASecond());
}

engine::Routine UIManager::RestartAfterASecond() {
    // Read on each press, so a changed setting applies at once.
    vibrationStatus = feedback::ReadVibrations();
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Selection);
    co_await engine::WaitForSeconds{1.0f};
    engine::SceneManager::LoadSceneAsync(scenes::kCrafting);
}
