/*
 * Chooses the look and the offered steps from the saved day and customer. LevelSelector takes
 * either the VIP branch or the day branch, both of which set up two threads, and Start then
 * publishes the mix flags as statics. BraceletSelector runs later, once Gameplay1Manager has
 * finished its dissolve.
 */
#include "modes/thread/g1_level_manager.h"

#include <string>

#include "flow/saved_keys.h"
#include "modes/thread/bend_bracelet.h"
#include "modes/thread/hook_selection.h"
#include "modes/thread/thread_objects.h"
#include "platform/preferences.h"
#include "platform/services.h"

using thread_mode::Show;

void G1LevelManager::Start() {
    LevelSelector();
    // Copied after LevelSelector, which sets the instance flags; earlier they would still hold
    // their old values.
    Mix2Knots = mix2Knots;
    Mix3Knots = mix3Knots;
}

void G1LevelManager::LevelSelector() {
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    if (currentLevel < 1) {  // absent or impossible: day 1
        currentLevel = 1;
        prefs.SetInt(keys::CurrentLevel, 1);
    }
    if (levelText) levelText->text = "DAY - " + std::to_string(currentLevel);
    characterIndex = prefs.GetInt(keys::CharacterIndex);
    if (keys::IsVipCustomer(characterIndex)) {
        SetUpHalloweenLook();
        // The day rules are skipped, so a VIP visit on day 3 does not set bypassCharm_Sticker.
        return;
    }
    SetUpForDay();
}

void G1LevelManager::UseTwoThreads() {
    mix2Knots = true;
    mix3Knots = false;
}

void G1LevelManager::SetUpHalloweenLook() {
    Show(topUIWithCharms, true);
    UseTwoThreads();
    Show(stickerToggle, false);
    Show(charmToggle, false);
    for (const auto& c : charm) Show(c, false);
    for (const auto& c : haloweenCharm) Show(c, true);
    for (const auto& b : background) {
        thread_mode::SetRendererEnabled(b, false);
        Show(b, false);
    }
    for (const auto& b : haloweenBackground) Show(b, true);
    Show(slider, false);
    Show(sliderHalloween, true);
}

void G1LevelManager::SetUpForDay() {
    UseTwoThreads();
    if (currentLevel <= 5) {
        Show(topUIWithoutCharms, true);
        bypassCharm_Sticker = true;
        return;
    }
    Show(topUIWithCharms, true);
    // Day 5 skips the step, day 6 has the charm layout without tabs, and day 11 adds the tabs.
    const bool tabsShown = currentLevel >= 11;
    Show(stickerToggle, tabsShown);
    Show(charmToggle, tabsShown);
}

void G1LevelManager::BraceletSelector() {
    if (!braceletList.empty()) {
        HookSelection::Bracelet = braceletList[0];
        if (BendBracelet::get) BendBracelet::get->bracelet = braceletList[0];
    }
    // Entry 0 was handed on above, so it must stay alive; the size test covers a list of one.
    if (braceletList.size() > 1 && braceletList[1]) engine::Destroy(braceletList[1].get());
}

engine::WireList G1LevelManager::ExpectedWires() const {
    return {LOOMIQUE_WIRE(topUIWithoutCharms),
            LOOMIQUE_WIRE(topUIWithCharms),
            LOOMIQUE_WIRE(stickerToggle),
            LOOMIQUE_WIRE(charmToggle),
            LOOMIQUE_WIRE(slider),
            LOOMIQUE_WIRE(sliderHalloween),
            LOOMIQUE_WIRE(levelText)};
}
