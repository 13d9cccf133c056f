#include "autoplay/beads_steps.h"

#include <memory>
#include <string>

#include "autoplay/autoplay.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/script.h"
#include "engine/engine.h"
#include "engine/mesh_renderer.h"
#include "flow/global_level_manager.h"
#include "flow/scene_map.h"
#include "modes/beads/g2_level_manager.h"
#include "modes/beads/g2_select_chain_holder.h"
#include "modes/beads/gameplay2_manager.h"
#include "modes/beads/hook_selection_g2.h"
#include "scenes/crafting_beads_names.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_parts.h"

namespace autoplay {
namespace {

namespace names = scenes::crafting_names;
using engine::GameObject;
using engine::Ref;

constexpr int kSlots = scenes::crafting::beads::kSlots;
constexpr int kSwatches = 8;
// More than a full thread holds, so a thread that never fills is said, not played for ever.
constexpr int kMostBeads = 24;

std::string Prefixed(const char* name) {
    return std::string(names::kBeadsPrefix) + name;
}

bool InBeads() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kCrafting &&
           G2LevelManager::get && GlobalLevelManager::get &&
           Shown(GlobalLevelManager::get->canvas2);
}

Script DragBetween(GameObject* from, GameObject* to, const std::string& what) {
    const auto start = from ? ScreenPointOf(*from) : std::nullopt;
    const auto end = to ? ScreenPointOf(*to) : std::nullopt;
    if (!start || !end) co_return Fail(what + ": its ends are not on the screen");
    co_return co_await DragAlong(*start, *end, 24, 4);
}

Script OpenBeadsMode() {
    const std::function<bool()> opened = InBeads;
    const std::string notOpened = "the beads mode never opened";
    if (const bool ok = co_await Until(opened, 20.0, notOpened); !ok) co_return false;
    // Days 6 and 11 open with news of the charms or the stickers; the player reads and closes it.
    for (const char* ok : {names::kUnlockCharmsOk, names::kUnlockStickersOk})
        if (FindShown(ok)) {
            const std::string button = ok;
            if (const bool closed = co_await TapWhenShown(button, 1.0); !closed) co_return false;
        }
    co_return true;
}

// --- the beads step ---

Script StringBead(int slot) {
    const std::string name = std::string(names::kBeadSlot) + std::to_string(slot);
    const std::string what = "the bead from " + name + " to the thread";
    if (const bool ok =
            co_await DragBetween(FindShown(name), FindShown(names::kBeadsThreadEntry), what);
        !ok)
        co_return false;
    co_return co_await WaitSeconds(0.5);  // it slides down and settles
}

Script StringBeads() {
    if (!FindShown("BeadsStep")) co_return true;  // past the beads step already
    if (const bool ok = co_await WaitSeconds(1.0); !ok) co_return false;  // the scroll slides in
    for (int n = 0; n < kMostBeads && !FindShown(names::kBeadsNextToHook); ++n) {
        if (const bool ok = co_await StringBead(n % kSlots + 1); !ok) co_return false;
    }
    const std::string next = names::kBeadsNextToHook;
    if (!FindShown(names::kBeadsNextToHook)) {
        const std::string what = "the thread never filled";
        if (const bool ok =
                co_await Until([] { return FindShown(names::kBeadsNextToHook); }, 3.0, what);
            !ok)
            co_return false;
    }
    co_return co_await TapWhenShown(next, 2.0);
}

// --- the hook step ---

bool HookLocked(int k) {
    if (k < scenes::crafting::kFirstLockedHook) return false;
    const auto& hook = scenes::crafting::LockedHooks()[static_cast<std::size_t>(
        k - scenes::crafting::kFirstLockedHook)];
    return FindShown(Prefixed(names::kHookLock) + hook.name) != nullptr;
}

Script PickHook() {
    const std::string next = names::kBeadsNextToCharms;
    const std::string what = "the hook panel never opened";
    if (const bool ok = co_await Until([] { return FindShown(names::kBeadsHookUI); }, 5.0, what);
        !ok)
        co_return false;
    // A hook already fitted (a rewarded one is fitted at once) only needs the next button.
    if (FindShown(names::kBeadsNextToCharms)) co_return co_await TapWhenShown(next, 2.0);
    int k = 1;
    while (k <= scenes::crafting::kHookCount && HookLocked(k)) ++k;
    if (k > scenes::crafting::kHookCount) co_return Fail("every hook is locked");
    const std::string choice = Prefixed(names::kHookChoice) + std::to_string(k);
    if (const bool ok = co_await TapWhenShown(choice, 2.0); !ok) co_return false;
    co_return co_await TapWhenShown(next, 2.0);
}

// --- the charm step ---

GameObject* Holder(int index) {
    const G2SelectChainHolder* sets = G2SelectChainHolder::get.get();
    const int k = HookSelectionG2::attachmentHolderIndex;
    if (!sets || k < 1 || k > scenes::crafting::kHookCount) return nullptr;
    const Ref<GameObject>& set = sets->AttachmentsBoxSet[static_cast<std::size_t>(k - 1)];
    if (!Shown(set)) return nullptr;
    const std::string name = std::string(names::kBeadsCharmHolder) + std::to_string(index);
    for (int i = 0; i < set->transform().childCount(); ++i) {
        GameObject& holder = set->transform().GetChild(i)->gameObject();
        if (holder.name == name) return &holder;
    }
    return nullptr;
}

GameObject* FirstOpenCharm() {
    for (const auto& item : scenes::crafting::Charms()) {
        GameObject* choice = FindShown(Prefixed(names::kCharmChoice) + item.name);
        if (choice && !FindShown(Prefixed(names::kCharmLock) + item.name)) return choice;
    }
    return nullptr;
}

Script HangCharm() {
    const std::string what = "neither the charm panel nor the show-off came";
    if (const bool ok = co_await Until(
            [] { return FindShown(names::kBeadsCharmUI) || FindShown(names::kBeadsShowOffStep); },
            10.0, what);
        !ok)
        co_return false;
    if (FindShown(names::kBeadsShowOffStep)) co_return true;  // days 1 to 5 hang no charms
    const std::string charmWhat = "the first open charm";
    if (const bool ok = co_await DragBetween(FirstOpenCharm(), Holder(3), charmWhat); !ok)
        co_return false;
    const std::string next = names::kBeadsNextToShowOff;
    const std::string stayed = "the charm did not stay on the ring";
    if (const bool ok =
            co_await Until([] { return FindShown(names::kBeadsNextToShowOff); }, 3.0, stayed);
        !ok)
        co_return false;
    co_return co_await TapWhenShown(next, 2.0);
}

// --- the show-off and the pay ---

Script GetPaid(bool doubled) {
    const std::string never = "the win screen never showed";
    if (const bool ok =
            co_await Until([] { return FindShown(names::kWinScreen) != nullptr; }, 10.0, never);
        !ok)
        co_return false;
    if (doubled) {
        const std::string claim = names::kClaim2xButton;
        if (const bool ok = co_await TapWhenShown(claim, 5.0); !ok) co_return false;
        if (const bool ok = co_await WatchVideo(); !ok) co_return false;
    } else {
        const std::string noThanks = names::kNoThanksButton;
        if (const bool ok = co_await TapWhenShown(noThanks, 6.0); !ok) co_return false;
    }
    co_return co_await Until(
        [] { return engine::Engine::Current().activeSceneIndex() == scenes::kShop; }, 10.0,
        "the shop never came back");
}

Script PlayBeads(bool doubled) {
    if (const bool ok = co_await OpenBeadsMode(); !ok) co_return false;
    if (const bool ok = co_await StringBeads(); !ok) co_return false;
    if (const bool ok = co_await PickHook(); !ok) co_return false;
    if (const bool ok = co_await HangCharm(); !ok) co_return false;
    co_return co_await GetPaid(doubled);
}

// --- beads:palette:SLOT:SWATCH ---

engine::Vec4 SlotColour(int slot) {
    const auto& bead = G2LevelManager::get->scroll3dBeads[static_cast<std::size_t>(slot - 1)];
    auto* r = bead ? bead->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    return r ? r->material()->color() : engine::Vec4(-1.0f);
}

// A tap on the slot opens the palette under it; a tap on the swatch paints the slot.
Script Recolour(int slot, int swatch) {
    if (const bool ok = co_await OpenBeadsMode(); !ok) co_return false;
    if (!FindShown("BeadsStep")) co_return Fail("the beads step is over");
    if (const bool ok = co_await WaitSeconds(1.0); !ok) co_return false;  // the scroll slides in
    const engine::Vec4 before = SlotColour(slot);
    const std::string slotName = std::string(names::kBeadSlot) + std::to_string(slot);
    if (const bool ok = co_await TapWhenShown(slotName, 2.0); !ok) co_return false;
    const std::string swatchName = std::string(names::kBeadSwatch) + std::to_string(swatch);
    if (const bool ok = co_await TapWhenShown(swatchName, 2.0); !ok) co_return false;
    const std::function<bool()> painted = [slot, before] {
        return G2LevelManager::get && SlotColour(slot) != before;
    };
    const std::string what = slotName + " kept its colour";
    co_return co_await Until(painted, 1.0, what);
}

std::unique_ptr<AutoplayStep> Scripted(std::function<Script()> make) {
    return std::make_unique<ScriptStep>(std::move(make), 180.0f);
}

bool NumberIn(const std::string& text, int low, int high, int& out) {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = std::stoi(text);
    return out >= low && out <= high;
}

std::unique_ptr<AutoplayStep> MakeBeads(const StepArgs& args, std::string* error) {
    if (args.empty()) return Scripted([] { return PlayBeads(false); });
    if (args.size() == 1 && args[0] == "double") return Scripted([] { return PlayBeads(true); });
    int slot = 0, swatch = 0;
    if (args.size() == 3 && args[0] == "palette" && NumberIn(args[1], 1, kSlots, slot) &&
        NumberIn(args[2], 1, kSwatches, swatch))
        return Scripted([slot, swatch] { return Recolour(slot, swatch); });
    *error = "beads takes nothing, double, or palette:SLOT:SWATCH (slot 1 to 12, swatch 1 to 8)";
    return nullptr;
}

}  // namespace

void RegisterBeadsSteps() {
    RegisterStep("beads", MakeBeads);
}

}  // namespace autoplay
