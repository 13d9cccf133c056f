/*
 * Start loads the day and shows the notice that belongs to it. Update refreshes the vibration
 * setting and goes no further until showNextLevelButton is true; from then on RunShowOff adds up
 * time, takes the pictures and calls NextLevel, which saves the following day and hides the
 * runner's objects.
 */
#include "modes/runner/game_manager_runner.h"

#include <limits>

#include "engine/time.h"
#include "flow/haptic_feedback.h"
#include "flow/saved_keys.h"
#include "platform/services.h"
#include "services/game_analytics.h"
#include "shop/screenshot_handler.h"

// A day below 1 is corrected in the prefs as well as in the result, because NextLevel reads the
// key again: a stored 0 becomes 1, and completion then saves 2.
std::int32_t GameManagerRunner::ReadDay() {
    auto& prefs = platform::Prefs();
    const std::int32_t stored = prefs.GetInt(keys::CurrentLevel);
    if (stored >= 1) return stored;
    prefs.SetInt(keys::CurrentLevel, 1);
    return 1;
}

void GameManagerRunner::Start() {
    currentLevel = ReadDay();
    vibrationStatus = feedback::ReadVibrations();
    if (currentLevel == kCharmDay) Show(charmUI, true);
    if (currentLevel == kStickerDay) Show(stickerUI, true);
}

void GameManagerRunner::Update() {
    vibrationStatus = feedback::ReadVibrations();
    if (showNextLevelButton) RunShowOff();
}

// Each threshold fires once; a long tick that passes both fires them in order.
void GameManagerRunner::RunShowOff() {
    deltaTime += engine::Time::deltaTime();
    if (deltaTime > kPicturesAt && !once) {
        once = true;
        ScreenshotHandler::TakeScreenshot_static(500, 500);
        ShareScreenshotCamera::TakeScreenshot_static(500, 800);
    }
    if (deltaTime > kCompleteAt && !once2) {
        // Raised before the call, so later ticks cannot complete the day a second time.
        once2 = true;
        NextLevel();
    }
}

// Each call moves the saved day on by one, and the latch against repeats sits in RunShowOff.
// Analytics reports the day read in Start, not the new one.
void GameManagerRunner::NextLevel() {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    game_analytics::LevelCompleted(currentLevel);
    Show(secondWinScreen, true);
    auto& prefs = platform::Prefs();
    const std::int32_t played = prefs.GetInt(keys::CurrentLevel);
    // The runner has no last day, but a counter at its top stays there rather than wrap negative.
    const std::int32_t next =
        played == std::numeric_limits<std::int32_t>::max() ? played : played + 1;
    prefs.SetInt(keys::CurrentLevel, next);
    prefs.SetInt(keys::Dialog, 1);
    Show(runner, false);
    Show(ui, false);
    Show(selection, false);
}

void GameManagerRunner::CloseCharm() {
    Show(charmUI, false);
}

void GameManagerRunner::CloseStickerUI() {
    Show(stickerUI, false);
}
