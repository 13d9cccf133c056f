/*
 * At start, paints the scroll beads, loads the saved day and launches a timer that ends the
 * scroll's animation. The day picks one of two top bars and sets bypassCharm, which
 * GamePlay2Manager reads later, once the ring has been bent, to decide whether the charm step is
 * played.
 */
#include "modes/beads/g2_level_manager.h"

#include <string>

#include "engine/animator.h"
#include "engine/mesh_renderer.h"
#include "flow/saved_keys.h"
#include "modes/thread/thread_objects.h"
#include "platform/preferences.h"
#include "platform/services.h"

namespace {
// Red, cyan, yellow, violet, cyan, red, violet, yellow, red, cyan, violet, yellow.
constexpr std::array<int, 12> kScrollColourNumbers = {1, 2, 3, 4, 2, 1, 4, 3, 1, 2, 4, 3};
}  // namespace

engine::WireList G2LevelManager::ExpectedWires() const {
    engine::WireList wires{LOOMIQUE_WIRE(scrollUI), LOOMIQUE_WIRE(topUIWithoutCharms),
                           LOOMIQUE_WIRE(topUIWithCharms), LOOMIQUE_WIRE(levelText)};
    for (const auto& bead : scroll3dBeads) wires.push_back({"scroll3dBeads", bool(bead)});
    return wires;
}

void G2LevelManager::Start() {
    PaintScrollBeads();
    LevelSelector();
    StartCoroutine(StopScrollAnimation());
}

void G2LevelManager::PaintScrollBeads() {
    col1 = {1.0f, 0.0f, 0.0f, 1.0f};
    col2 = {0.0f, 1.0f, 0.9696f, 1.0f};
    col3 = {1.0f, 0.9935f, 0.0f, 1.0f};
    col4 = {0.8676f, 0.0f, 1.0f, 1.0f};
    const std::array<const engine::Vec4*, 4> colours = {&col1, &col2, &col3, &col4};
    for (std::size_t i = 0; i < scroll3dBeads.size(); ++i) {
        const auto& bead = scroll3dBeads[i];
        auto* r = bead ? bead->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
        // The table counts colours from 1, hence the minus one: the fourth bead (i = 3) has number
        // 4, which gives colours[3], the violet col4.
        if (r) r->material()->setColor(*colours[kScrollColourNumbers[i] - 1]);
    }
}

void G2LevelManager::LevelSelector() {
    auto& prefs = platform::Prefs();
    const std::int32_t stored = prefs.GetInt(keys::CurrentLevel);
    currentLevel = keys::EffectiveLevel(stored);
    // GamePlay2Manager::Start stores the same first day, so it does not matter which of the two
    // starts first.
    if (stored == 0) prefs.SetInt(keys::CurrentLevel, 1);
    if (levelText) levelText->text = "DAY - " + std::to_string(currentLevel);
    // The limit is inclusive: day 5 still skips the charms and day 6 is the first to have them.
    bypassCharm = currentLevel <= kLastDayWithoutCharms;
    thread_mode::Show(bypassCharm ? topUIWithoutCharms : topUIWithCharms, true);
}

engine::Routine G2LevelManager::StopScrollAnimation() {
    co_await engine::WaitForSeconds{kScrollSeconds};
    // Only the animator is switched off; scrollUI itself stays active and usable.
    if (scrollUI)
        if (auto* animator = scrollUI->GetComponentInChildren<engine::Animator>(true))
            animator->setEnabled(false);
}
