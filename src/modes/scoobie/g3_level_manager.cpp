#include "modes/scoobie/g3_level_manager.h"

#include <string>

#include "engine/wires.h"
#include "flow/saved_keys.h"
#include "modes/thread/thread_objects.h"
#include "platform/preferences.h"
#include "platform/services.h"

using thread_mode::Show;

void G3LevelManager::LevelSelector() {
    auto& prefs = platform::Prefs();
    const std::int32_t stored = prefs.GetInt(keys::CurrentLevel);
    if (stored == 0) prefs.SetInt(keys::CurrentLevel, 1);
    // A stored level below 1 (a damaged save) plays as day 1.
    currentLevel = keys::EffectiveLevel(stored);
    if (levelText) levelText->text = "DAY - " + std::to_string(currentLevel);
    if (currentLevel <= kLastDayWithoutCharms) {
        Show(topUIWithoutCharms, true);
        bypassCharm_Sticker = true;
        return;
    }
    Show(topUIWithCharms, true);
    bypassCharm_Sticker = false;
    // Days 6 to 10 offer the charm panel only; from day 11 both tabs stay as the scene has them.
    if (currentLevel < kFirstDayWithTabs) {
        Show(stcikerToggle, false);
        Show(charmToggle, false);
    }
}

engine::WireList G3LevelManager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(levelText), LOOMIQUE_WIRE(topUIWithoutCharms),
            LOOMIQUE_WIRE(topUIWithCharms), LOOMIQUE_WIRE(stcikerToggle),
            LOOMIQUE_WIRE(charmToggle)};
}
