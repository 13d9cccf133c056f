/*
 * Shows the current day in the typing mode's caption, then lets a coroutine switch off the
 * scroll's animator after a fixed delay.
 */
#include "modes/typing/g4_level_manager.h"

#include <string>

#include "engine/animator.h"
#include "flow/saved_keys.h"
#include "platform/preferences.h"
#include "platform/services.h"

void G4LevelManager::Start() {
    ShowDay();
    StartCoroutine(StopScrollAnimation());
}

// An absent day is stored as day 1; an impossible one only reads as day 1.
void G4LevelManager::ShowDay() {
    auto& prefs = platform::Prefs();
    const std::int32_t stored = prefs.GetInt(keys::CurrentLevel);
    currentLevel = keys::EffectiveLevel(stored);
    if (stored == 0) prefs.SetInt(keys::CurrentLevel, currentLevel);
    if (levelText) levelText->text = "DAY - " + std::to_string(currentLevel);
}

engine::Routine G4LevelManager::StopScrollAnimation() {
    co_await engine::WaitForSeconds{kScrollSeconds};
    // Tested after the wait, not before it, so the test sees the reference as it stands when the
    // animator is about to be used.
    if (scrollUI)
        if (auto* animator = scrollUI->GetComponentInChildren<engine::Animator>(true))
            animator->setEnabled(false);
}

// Names both scene references with whether they are set; the code above also runs without them.
engine::WireList G4LevelManager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(scrollUI), LOOMIQUE_WIRE(levelText)};
}
