/*
 * Shows the decoration pair that belongs to the saved pearl index and starts the run with plain or
 * fancy pearls. Simple and Cool differ only in the type they pass to StartRun, which has
 * PlatformPearlMaterial dress the pearls before the choice screen closes. AdCool asks for a
 * rewarded video and does not start the run itself.
 */
#include "modes/runner/selection_runner_script.h"

#include <array>
#include <utility>

#include "ads/ad_manager.h"
#include "flow/saved_keys.h"
#include "modes/runner/platform_pearl_material.h"
#include "platform/services.h"

void SelectionRunnerScript::Start() {
    auto& prefs = platform::Prefs();
    currentLevel = prefs.GetInt(keys::CurrentLevel);
    currnetPearlIndex = prefs.GetInt(keys::CurrentPearlIndex);
    using Pair = std::pair<engine::Ref<engine::GameObject>*, engine::Ref<engine::GameObject>*>;
    const std::array<Pair, PlatformPearlMaterial::kFancySets> pairs{{
        {&level4TypeA, &level4TypeB},
        {&level9TypeA, &level9TypeB},
        {&level14TypeA, &level14TypeB},
        {&level19TypeA, &level19TypeB},
        {&level24TypeA, &level24TypeB},
    }};
    // SetOf returns 1 to 5, so the index stays within the table: a saved 7 gives set 2, entry 1,
    // the level9 pair.
    const Pair& shown =
        pairs[static_cast<std::size_t>(PlatformPearlMaterial::SetOf(currnetPearlIndex) - 1)];
    Show(*shown.first, true);
    Show(*shown.second, true);
}

void SelectionRunnerScript::Simple() {
    StartRun(0);
}

void SelectionRunnerScript::Cool() {
    StartRun(1);
}

void SelectionRunnerScript::StartRun(std::int32_t pearlType) {
    Show(sliderGuide, true);
    if (PlatformPearlMaterial::get) {
        // The type goes in first because TransferMaterial reads it to choose the list.
        PlatformPearlMaterial::get->pearlType = pearlType;
        PlatformPearlMaterial::get->TransferMaterial();
        PlatformPearlMaterial::get->isSelectionDone = true;
    }
    Show(selectionUI, false);
}

void SelectionRunnerScript::AdCool() {
    if (!AdManager::instance) return;
    AdManager::instance->disableAdButtonRunner = true;
    AdManager::instance->ShowRewardBasedVideo();
}
