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
    // Order matters: the managers are tested before canvas2 is read through one of them.
    return engine::Engine::Current().activeSceneIndex() == scenes::kCrafting &&
           G2LevelManager::get && GlobalLevelManager::get &&
           Shown(GlobalLevelManager::get->canvas2);
}

// Either pointer may be null, so callers pass a lookup's result directly and a missing object
// becomes a failure that names the drag. Both points are read once, before the drag begins.
Script DragBetween(GameObject* from, GameObject* to, std::string what) {
    const auto start = from ? ScreenPointOf(*from) : std::nullopt;
    const auto end = to ? ScreenPointOf(*to) : std::nullopt;
    if (!start || !end) co_return Fail(what + ": its ends are not on the screen");
    co_await DragAlong(*start, *end, 24, 4);
    co_return true;
}

Script OpenBeadsMode() {
    co_await Until(InBeads, 20.0, "the beads mode never opened");
    // Days 6 and 11 open with news of the charms or the stickers; the player reads and closes it.
    for (const char* ok : {names::kUnlockCharmsOk, names::kUnlockStickersOk})
        if (FindShown(ok)) co_await TapWhenShown(ok, 1.0);
    co_return true;
}

// --- the beads step ---

Script StringBead(int slot) {
    const std::string name = std::string(names::kBeadSlot) + std::to_string(slot);
    co_await DragBetween(FindShown(name), FindShown(names::kBeadsThreadEntry),
                         "the bead from " + name + " to the thread");
    co_await WaitSeconds(0.5);  // it slides down and settles
    co_return true;
}

// A tap on the dispenser's box drops a bead onto the thread.
Script DropBead() {
    co_await TapWhenShown(names::kBeadsDispenserBox, 2.0);
    co_await WaitSeconds(0.6);  // it falls and settles
    co_return true;
}

// From the scroll's slots in turn, or from the dispenser, until the next button shows.
Script StringBeads(bool fromTheDispenser = false) {
    if (!FindShown(names::kBeadsStep)) co_return true;  // past the beads step already
    co_await WaitSeconds(1.0);                          // the scroll slides in
    for (int n = 0; n < kMostBeads && !FindShown(names::kBeadsNextToHook); ++n) {
        if (fromTheDispenser)
            co_await DropBead();
        else
            co_await StringBead(n % kSlots + 1);
    }
    co_await Until([] { return FindShown(names::kBeadsNextToHook) != nullptr; }, 3.0,
                   "the thread never filled");
    co_await TapWhenShown(names::kBeadsNextToHook, 2.0);
    co_return true;
}

// --- the hook step ---

bool HookLocked(int k) {
    // Hooks below kFirstLockedHook have no entry in LockedHooks, whose index 0 is hook
    // kFirstLockedHook. The others count as locked only while their lock is on the screen.
    if (k < scenes::crafting::kFirstLockedHook) return false;
    const auto& hook = scenes::crafting::LockedHooks()[static_cast<std::size_t>(
        k - scenes::crafting::kFirstLockedHook)];
    return FindShown(Prefixed(names::kHookLock) + hook.name) != nullptr;
}

// Neither the beads step nor the hook panel shows once the hook step is over.
bool HookStepOver() {
    return !FindShown(names::kBeadsStep) && !FindShown(names::kBeadsHookUI);
}

Script PickHook() {
    co_await Until([] { return FindShown(names::kBeadsHookUI) || HookStepOver(); }, 5.0,
                   "the hook panel never opened");
    if (!FindShown(names::kBeadsHookUI)) co_return true;  // a charm unlock went on past it
    // A hook already fitted (a rewarded one is fitted at once) only needs the next button.
    if (!FindShown(names::kBeadsNextToCharms)) {
        int k = 1;
        while (k <= scenes::crafting::kHookCount && HookLocked(k)) ++k;
        if (k > scenes::crafting::kHookCount) co_return Fail("every hook is locked");
        co_await TapWhenShown(Prefixed(names::kHookChoice) + std::to_string(k), 2.0);
    }
    co_await TapWhenShown(names::kBeadsNextToCharms, 2.0);
    co_return true;
}

// --- the charm step ---

GameObject* Holder(int index) {
    // Searches only the children of the set that attachmentHolderIndex selects, so a holder of the
    // same name in another set is not taken. The index counts from 1, and a value outside 1 to
    // kHookCount gives null before the array is read.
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

// The order of Charms() decides between several open ones. Null, when none is open, makes
// DragBetween fail.
GameObject* FirstOpenCharm() {
    for (const auto& item : scenes::crafting::Charms()) {
        GameObject* choice = FindShown(Prefixed(names::kCharmChoice) + item.name);
        if (choice && !FindShown(Prefixed(names::kCharmLock) + item.name)) return choice;
    }
    return nullptr;
}

Script HangCharm() {
    // Waits for either screen, because which one follows the hook depends on the day.
    co_await Until(
        [] { return FindShown(names::kBeadsCharmUI) || FindShown(names::kBeadsShowOffStep); }, 10.0,
        "neither the charm panel nor the show-off came");
    if (FindShown(names::kBeadsShowOffStep)) co_return true;  // days 1 to 5 hang no charms
    co_await DragBetween(FirstOpenCharm(), Holder(3), "the first open charm");
    co_await Until([] { return FindShown(names::kBeadsNextToShowOff) != nullptr; }, 3.0,
                   "the charm did not stay on the ring");
    co_await TapWhenShown(names::kBeadsNextToShowOff, 2.0);
    co_return true;
}

// --- the show-off and the pay ---

Script GetPaid(bool doubled) {
    co_await Until([] { return FindShown(names::kWinScreen) != nullptr; }, 10.0,
                   "the win screen never showed");
    if (doubled) {
        co_await TapWhenShown(names::kClaim2xButton, 5.0);
        co_await WatchVideo();
    } else {
        co_await TapWhenShown(names::kNoThanksButton, 6.0);
    }
    // Both ways of claiming end here, so the step is done only once the shop is the active scene.
    co_await Until([] { return engine::Engine::Current().activeSceneIndex() == scenes::kShop; },
                   10.0, "the shop never came back");
    co_return true;
}

Script PlayBeads(bool doubled, bool fromTheDispenser = false) {
    co_await OpenBeadsMode();
    co_await StringBeads(fromTheDispenser);
    co_await PickHook();
    co_await HangCharm();
    co_await GetPaid(doubled);
    co_return true;
}

// --- beads:palette:SLOT:SWATCH ---

engine::Vec4 SlotColour(int slot) {
    // Slots count from 1 and the array from 0; NumberIn has already limited the slot. A colour of
    // -1 means that there is no manager, bead or renderer to read from.
    if (!G2LevelManager::get) return engine::Vec4(-1.0f);
    const auto& bead = G2LevelManager::get->scroll3dBeads[static_cast<std::size_t>(slot - 1)];
    auto* r = bead ? bead->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
    return r ? r->material()->color() : engine::Vec4(-1.0f);
}

// A tap on the slot opens the palette; a tap on the swatch paints the slot.
Script Recolour(int slot, int swatch) {
    co_await OpenBeadsMode();
    if (!FindShown(names::kBeadsStep)) co_return Fail("the beads step is over");
    co_await WaitSeconds(1.0);  // the scroll slides in
    // Read before the taps, since the last wait looks for a difference from it. The swatch must
    // therefore differ from the slot's present colour, or the step fails.
    const engine::Vec4 before = SlotColour(slot);
    const std::string slotName = std::string(names::kBeadSlot) + std::to_string(slot);
    co_await TapWhenShown(slotName, 2.0);
    co_await TapWhenShown(std::string(names::kBeadSwatch) + std::to_string(swatch), 2.0);
    co_await Until([slot, before] { return SlotColour(slot) != before; }, 1.0,
                   slotName + " kept its colour");
    co_return true;
}

// --- unlock:hook|charm:NAME ---

// The lock over the item in the beads mode's panels, or empty when it has none there.
std::string BeadsLock(UnlockKind kind, const std::string& name) {
    if (kind == UnlockKind::Hook) {
        for (const auto& hook : scenes::crafting::LockedHooks())
            if (name == hook.name && hook.locks[1]) return Prefixed(names::kHookLock) + name;
    } else if (kind == UnlockKind::Charm) {
        for (const auto& charm : scenes::crafting::Charms())
            if (name == charm.name && charm.locks[1]) return Prefixed(names::kCharmLock) + name;
    }
    return "";
}

Script OpenCharmPanel() {
    co_await PickHook();
    co_await Until(
        [] { return FindShown(names::kBeadsCharmUI) || FindShown(names::kBeadsShowOffStep); }, 10.0,
        "neither the charm panel nor the show-off came");
    if (!FindShown(names::kBeadsCharmUI))
        co_return Fail("this day hangs no charms (they come on day 6)");
    co_return true;
}

// Takes a function that makes the script, not a script, because every step of a plan is built
// before the first one is played.
std::unique_ptr<AutoplayStep> Scripted(std::function<Script()> make) {
    return std::make_unique<ScriptStep>(std::move(make), 180.0f);
}

std::unique_ptr<AutoplayStep> MakeBeads(const StepArgs& args, std::string* error) {
    if (args.empty()) return Scripted([] { return PlayBeads(false); });
    if (args.size() == 1 && args[0] == "double") return Scripted([] { return PlayBeads(true); });
    if (args.size() == 1 && args[0] == "dispenser")
        return Scripted([] { return PlayBeads(false, true); });
    int slot = 0, swatch = 0;
    if (args.size() == 3 && args[0] == "palette" && NumberIn(args[1], 1, kSlots, slot) &&
        NumberIn(args[2], 1, kSwatches, swatch))
        return Scripted([slot, swatch] { return Recolour(slot, swatch); });
    *error =
        "beads takes nothing, double, dispenser, or palette:SLOT:SWATCH (slot 1 to 12, swatch 1 "
        "to 8)";
    return nullptr;
}

}  // namespace

// Autoplay::Parse calls this on each parse; a repeat just replaces the same entry.
void RegisterBeadsSteps() {
    RegisterStep("beads", MakeBeads);
}

Script UnlockInBeads(UnlockKind kind, std::string name) {
    if (kind == UnlockKind::Sticker) co_return Fail("the beads mode has no stickers");
    const std::string lock = BeadsLock(kind, name);
    if (lock.empty()) co_return Fail(name + " has no video lock in the beads mode");
    co_await OpenBeadsMode();
    co_await StringBeads();
    if (kind == UnlockKind::Hook) {
        co_await Until([] { return FindShown(names::kBeadsHookUI) || HookStepOver(); }, 5.0,
                       "the hook panel never opened");
        if (!FindShown(names::kBeadsHookUI)) co_return Fail("the hook panel is over");
    } else {
        co_await OpenCharmPanel();
    }
    co_await PressLockAndWatch(lock, name);
    co_return true;
}

}  // namespace autoplay
