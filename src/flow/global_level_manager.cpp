#include "flow/global_level_manager.h"

#include <limits>

#include "flow/haptic_feedback.h"
#include "flow/level_just_completed.h"
#include "flow/saved_keys.h"
#include "modes/thread/gameplay1_manager.h"
#include "platform/services.h"
#include "services/game_analytics.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool visible) {
    if (o) o->SetActive(visible);
}
}  // namespace

void GlobalLevelManager::Awake() {
    get = this;
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    gameplayType = prefs.GetInt(keys::GameplayType);
    currentLevel = keys::EffectiveLevel(currentLevel);
    ActivateChosenMode();
    ShowUnlockPrompts();
}

void GlobalLevelManager::ActivateChosenMode() {
    switch (gameplayType) {
        case 1:
            Show(canvas1, true), Show(gp1, true);
            break;
        case 2:
            Show(canvas2, true), Show(gp2, true);
            break;
        case 3:
            Show(canvas3, true), Show(gp3, true);
            break;
        case 4:
            Show(canvas4, true), Show(gp4, true);
            break;
        default:
            break;  // an unknown mode shows nothing; restart and back still work
    }
}

void GlobalLevelManager::ShowUnlockPrompts() {
    if (currentLevel == 6 && gameplayType != 3) Show(unlockCharmsUI, true);
    if (currentLevel == 11) Show(unlockStickersUI, true);
}

void GlobalLevelManager::Start() {
    EnableGameplayObjects();
}

void GlobalLevelManager::EnableGameplayObjects() {
    for (const auto& object : enableGameplayObjects) Show(object, true);
}

void GlobalLevelManager::Update() {
    vibrationStatus = feedback::ReadVibrations();
}

std::int32_t GlobalLevelManager::StoredLevelAfter(std::int32_t played) {
    if (played == std::numeric_limits<std::int32_t>::max()) return played;  // no overflow
    return played + 1 == 26 ? 20 : played + 1;
}

void GlobalLevelManager::CompleteLevel(const engine::Ref<engine::GameObject>& winScreen) {
    Show(winScreen, true);
    Show(nextButtonG1, false);
    Show(nextButtonG2, false);
    Show(nextButtonG3, false);
    feedback::PlayHaptic(vibrationStatus, platform::HapticType::LightImpact);
    currentLevel = keys::EffectiveLevel(currentLevel);
    game_analytics::LevelCompleted(currentLevel);
    level_just_completed::Remember(currentLevel);
    const std::int32_t stored = StoredLevelAfter(currentLevel);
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
    Show(canvas3, true);
}
