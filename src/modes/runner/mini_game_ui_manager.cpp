/*
 * Keeps the pearl count of a run and turns it into a win or a fail. CheckWinOrFail compares the
 * count with kPearlsToWin: too few show the fail screen at once, enough lead after a short wait to
 * ShowWin. ShowWin swaps the track for the show-off and signals GameManagerRunner through
 * showNextLevelButton. Retry and Skip both reload the runner scene, and their request flags are
 * not lowered again here.
 */
#include "modes/runner/mini_game_ui_manager.h"

#include <limits>
#include <string>

#include "engine/scene_manager.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/runner/game_manager_runner.h"
#include "platform/services.h"

void MiniGameUIManager::Start() {
    currentLevel = GameManagerRunner::ReadDay();
    vibrationStatus = feedback::ReadVibrations();
    if (currentLevelText) currentLevelText->text = "DAY - " + std::to_string(currentLevel);
}

void MiniGameUIManager::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

void MiniGameUIManager::IncreasePearlCount() {
    // Stops at the largest value, because overflowing a signed integer is undefined behaviour.
    if (pearlCollected < std::numeric_limits<std::int32_t>::max()) ++pearlCollected;
}

engine::Routine MiniGameUIManager::CheckWinOrFail() {
    // 24 pearls fail and 25 win.
    if (pearlCollected < kPearlsToWin) {
        Show(failSceneUI, true);
        co_return;
    }
    co_await engine::WaitForSeconds{kWinDelay};
    ShowWin();
}

void MiniGameUIManager::ShowWin() {
    Show(runnerGame, false);
    Show(showOff, true);
    Show(progressBar, false);
    if (currentLevelText) currentLevelText->gameObject().SetActive(false);
    if (GameManagerRunner::get) GameManagerRunner::get->showNextLevelButton = true;
}

// A second press while the reload is pending would only load the same scene twice.
void MiniGameUIManager::Retry() {
    if (restartRequested_) return;
    restartRequested_ = true;
    StartCoroutine(RetryLater());
}

engine::Routine MiniGameUIManager::RetryLater() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::Selection);
    co_await engine::WaitForSeconds{kRetryDelay};
    engine::SceneManager::LoadSceneAsync(scenes::kRunner);
}

void MiniGameUIManager::Skip() {
    if (skipRequested_) return;
    // Raising both flags also shuts out a Retry pressed after the skip, which would queue a second
    // load.
    skipRequested_ = restartRequested_ = true;
    StopAllCoroutines();  // a pending retry gives way to the skip's reload
    engine::SceneManager::LoadSceneAsync(scenes::kRunner);
}
