/*
 * Runs one visit to the crafting scene, from choosing the mode to saving the next level. Awake
 * reads the level and the gameplay type from the preferences, then shows that mode's canvas and
 * play root and any prompt due. Update keeps the vibration setting current for the button
 * handlers. Both win buttons end in CompleteLevel, which reports and remembers the level just
 * played before it moves the counter on and saves it.
 */
#include "flow/global_level_manager.h"

#include <array>
#include <limits>
#include <string>

#include "flow/haptic_feedback.h"
#include "flow/level_just_completed.h"
#include "flow/saved_keys.h"
#include "modes/thread/gameplay1_manager.h"
#include "platform/services.h"
#include "services/game_analytics.h"

using engine::Show;

void GlobalLevelManager::Awake() {
    get = this;
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    gameplayType = prefs.GetInt(keys::GameplayType);
    currentLevel = keys::EffectiveLevel(currentLevel);
    ActivateChosenMode();
    ShowUnlockPrompts();
}

// Gameplay types 1 to 4: the canvas and play root that each mode shows.
const std::array<GlobalLevelManager::ModeRoots, 4> GlobalLevelManager::kModes = {{
    {&GlobalLevelManager::canvas1, &GlobalLevelManager::gp1},
    {&GlobalLevelManager::canvas2, &GlobalLevelManager::gp2},
    {&GlobalLevelManager::canvas3, &GlobalLevelManager::gp3},
    {&GlobalLevelManager::canvas4, &GlobalLevelManager::gp4},
}};

void GlobalLevelManager::ActivateChosenMode() {
    // The check has to come before the index below: type 1 becomes index 0 and type 4 index 3,
    // while an unset type of 0 would become -1.
    if (gameplayType < 1 || gameplayType > static_cast<std::int32_t>(kModes.size())) {
        // Restart and back still work; the shop only writes 1 to 4 here.
        platform::LogWarn("GlobalLevelManager: unknown GameplayType " +
                          std::to_string(gameplayType) + "; no mode is shown");
        return;
    }
    // The table holds member pointers, so one static table serves whichever instance is running.
    const ModeRoots& mode = kModes[static_cast<std::size_t>(gameplayType - 1)];
    Show(this->*mode.canvas, true);
    Show(this->*mode.gameplay, true);
}

void GlobalLevelManager::ShowUnlockPrompts() {
    // The level 6 prompt is held back in gameplay type 3; the level 11 prompt appears in every
    // type.
    if (currentLevel == 6 && gameplayType != 3) Show(unlockCharmsUI, true);
    if (currentLevel == 11) Show(unlockStickersUI, true);
}

// This list is kept by hand and names the single object references; the enableGameplayObjects
// vector is not in it.
engine::WireList GlobalLevelManager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(canvas1),
            LOOMIQUE_WIRE(canvas2),
            LOOMIQUE_WIRE(canvas3),
            LOOMIQUE_WIRE(canvas4),
            LOOMIQUE_WIRE(gp1),
            LOOMIQUE_WIRE(gp2),
            LOOMIQUE_WIRE(gp3),
            LOOMIQUE_WIRE(gp4),
            LOOMIQUE_WIRE(nextButtonG1),
            LOOMIQUE_WIRE(nextButtonG2),
            LOOMIQUE_WIRE(nextButtonG3),
            LOOMIQUE_WIRE(secondWinScreen),
            LOOMIQUE_WIRE(secondWinScreenTyping),
            LOOMIQUE_WIRE(unlockCharmsUI),
            LOOMIQUE_WIRE(unlockStickersUI),
            LOOMIQUE_WIRE(unlockBeads),
            LOOMIQUE_WIRE(unlockScoobie)};
}

void GlobalLevelManager::Start() {
    EnableGameplayObjects();
}

void GlobalLevelManager::EnableGameplayObjects() {
    for (const auto& object : enableGameplayObjects) Show(object, true);
}

void GlobalLevelManager::Update() {
    // Read again each frame, so a change made in the settings panel applies to the next button
    // press.
    vibrationStatus = feedback::ReadVibrations();
}

// Only a sum of exactly 26 wraps: 24 gives 25, 25 gives 20, and 26 gives 27.
std::int32_t GlobalLevelManager::StoredLevelAfter(std::int32_t played) {
    if (played == std::numeric_limits<std::int32_t>::max()) return played;  // no overflow
    return played + 1 == 26 ? 20 : played + 1;
}

void GlobalLevelManager::CompleteLevel(const engine::Ref<engine::GameObject>& winScreen) {
    Show(winScreen, true);
    for (const auto* button : {&nextButtonG1, &nextButtonG2, &nextButtonG3}) Show(*button, false);
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    // The field is public, so it is raised to at least 1 again here; a 0 is reported as level 1
    // and stored as 2.
    currentLevel = keys::EffectiveLevel(currentLevel);
    game_analytics::LevelCompleted(currentLevel);
    // This and the analytics call need the level just played, so both come before the increment.
    level_just_completed::Remember(currentLevel);
    const std::int32_t stored = StoredLevelAfter(currentLevel);
    // The copy in memory does not wrap: after level 25 it holds 26 while the store holds 20.
    if (currentLevel != std::numeric_limits<std::int32_t>::max()) ++currentLevel;
    auto& prefs = platform::Prefs();
    prefs.SetInt(keys::CurrentLevel, stored);
    prefs.SetInt(keys::Dialog, 1);
}

void GlobalLevelManager::NextLevel() {
    CompleteLevel(secondWinScreen);
}

void GlobalLevelManager::NextLevelTyping() {
    CompleteLevel(secondWinScreenTyping);
}

void GlobalLevelManager::PlayGame() {
    // The coroutine runs on the thread mode's manager, and is skipped when there is none.
    if (Gameplay1Manager::get)
        Gameplay1Manager::get->StartCoroutine(Gameplay1Manager::get->StopScrollAnimation());
    EnableGameplayObjects();
}

void GlobalLevelManager::ClosePrompt(const engine::Ref<engine::GameObject>& prompt) {
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    Show(prompt, false);
}

void GlobalLevelManager::UnlockCharmsNextButton() {
    ClosePrompt(unlockCharmsUI);
}
void GlobalLevelManager::UnlockStickerNextButton() {
    ClosePrompt(unlockStickersUI);
}
void GlobalLevelManager::UnlockBeadsNextButton() {
    ClosePrompt(unlockBeads);
}

void GlobalLevelManager::UnlockScoobieNextButton() {
    ClosePrompt(unlockScoobie);
    // Unlike the other three prompts, this one also brings up the third mode's canvas.
    Show(canvas3, true);
}
