#include "autoplay/thread_steps.h"

#include <memory>
#include <string>

#include "autoplay/autoplay.h"
#include "autoplay/beads_steps.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/scoobie_unlock_steps.h"
#include "autoplay/script.h"
#include "autoplay/unlock_by_video.h"
#include "engine/engine.h"
#include "flow/global_level_manager.h"
#include "flow/scene_map.h"
#include "modes/thread/fixed_control_movement.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/hook_selection.h"
#include "modes/thread/transfer_thread_color.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_thread_names.h"

namespace autoplay {
namespace {

namespace names = scenes::crafting_names;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// Long enough for a step's transition, short of the plan step's own limit.
constexpr double kPatience = 20.0;

// Takes a pointer to member so that one null check on the manager covers whichever panel is asked
// about; without a manager the answer is false.
bool DirectorShows(Ref<GameObject> Gameplay1Manager::*field) {
    return Gameplay1Manager::get && Shown(Gameplay1Manager::get.get()->*field);
}

// The scene index alone is not enough, because the typing mode runs in the same scene under
// canvas4. Both singletons are tested before canvas1 is read, so this can be polled while the
// scene is still loading.
bool InCrafting() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kCrafting &&
           Gameplay1Manager::get && GlobalLevelManager::get &&
           Shown(GlobalLevelManager::get->canvas1);
}

// Drags from one shown object to another, and holds there a moment before letting go.
Script DragBetween(GameObject* from, GameObject* to, std::string what) {
    // A null end becomes an empty point here, so callers can pass the result of a search straight
    // in and a missing object ends in the failure below.
    const auto start = from ? ScreenPointOf(*from) : std::nullopt;
    const auto end = to ? ScreenPointOf(*to) : std::nullopt;
    if (!start || !end) co_return Fail(what + ": its ends are not on the screen");
    co_await DragAlong(*start, *end, 40, 6);
    co_return true;
}

// --- thread selection ---

// Nail n of the board; the next thread's nail comes out as the ball is touched.
GameObject* NailOfBoard(int n) {
    // Any number other than 1 or 2 gives the third nail, so callers must keep to 1 to 3.
    const TransferThreadColor* t = TransferThreadColor::get.get();
    if (!t) return nullptr;
    return (n == 1 ? t->nail1 : n == 2 ? t->nail2 : t->nail3).get();
}

Script DrawThread(int ball, int nail) {
    const std::string ballName = std::string(names::kWoolBall) + std::to_string(ball);
    const std::string nailName = std::string(names::kNail) + std::to_string(nail);
    // Read before the drag, since the index may rise as soon as the ball is let go; read
    // afterwards, the wait could miss its own thread.
    const std::int32_t before = FixedControlMovement::currentRoapIndex;
    co_await DragBetween(FindShown(ballName), NailOfBoard(nail),
                         "the thread from " + ballName + " to " + nailName);
    // A rise in the index is the proof that the thread stayed, and it also keeps the next ball
    // from being touched too early.
    co_await Until([before] { return FixedControlMovement::currentRoapIndex > before; }, 3.0,
                   "the thread did not stay on " + nailName);
    co_return true;
}

// Each stage passes over itself when the mode is already beyond it, so a plan can open a panel
// (unlock:...) and go on with the rest (thread).
Script SelectThreads() {
    co_await Until(InCrafting, kPatience, "the thread mode never opened");
    if (!DirectorShows(&Gameplay1Manager::threadSelectionStep)) co_return true;
    // Days 6 and 11 open with news of the charms or the stickers; the player reads and closes it.
    for (const char* ok : {names::kUnlockCharmsOk, names::kUnlockStickersOk})
        if (FindShown(ok)) co_await TapWhenShown(ok, 1.0);
    // The balls take the level's thread set-up a second after the scene starts.
    co_await WaitSeconds(1.2);
    // Ball 1 goes to nail 1 and ball 2 to nail 3, one after the other; the next button is tapped
    // only after both have been counted.
    co_await DrawThread(1, 1);
    co_await DrawThread(2, 3);
    co_await TapWhenShown(names::kNextToTwist, 5.0);
    co_return true;
}

// --- twisting ---

Script TwistUntilDone(std::string clip, std::string mirror) {
    // Even passes drag from clip to mirror and odd passes drag back, so each pass starts where the
    // last one ended. The button is looked for before each pass, which stops the loop as soon as
    // the twist is complete; after eight passes the tap below still waits for it.
    for (int pass = 0; pass < 8 && !FindShown(names::kNextToHook); ++pass) {
        GameObject* grabbed = FindShown(pass % 2 ? mirror : clip);
        GameObject* across = FindShown(pass % 2 ? clip : mirror);
        co_await DragBetween(grabbed, across, "the twist of " + clip);
    }
    co_await TapWhenShown(names::kNextToHook, 6.0);
    co_return true;
}

// Sorts out three situations: the guide is still up and the twist has to be done, the twist is
// done and the mesh is still changing, or the hook panel is already over. Only the first two go on
// to wait for the hook panel.
Script Twist() {
    co_await Until([] { return FindShown(names::kTwistingStep) != nullptr; }, 5.0,
                   "the twisting step never opened");
    // Its guide goes with the twisting step's next button: past that, only the dissolve is left.
    if (DirectorShows(&Gameplay1Manager::twistingGuide)) {
        co_await TwistUntilDone(std::string(names::kThreadHolder) + "1",
                                std::string(names::kThreadHolder) + "3");
    } else if (!Gameplay1Manager::get->startMovementCalculation &&
               !Gameplay1Manager::get->startChangingMesh) {
        co_return true;  // the hook panel has come and gone
    }
    // The condition is evaluated repeatedly while the script is suspended, so it tests the manager
    // afresh each time.
    co_await Until([] { return Gameplay1Manager::get && Shown(Gameplay1Manager::get->hookUI); },
                   6.0, "the hook panel never opened");
    co_return true;
}

// --- hook ---

bool HookLocked(int k) {
    // Hooks numbered below kFirstLockedHook have no entry in the lock table. From there on the
    // table is offset, so hook kFirstLockedHook reads entry 0 and the next one entry 1. A hook
    // counts as locked while its lock object is shown.
    if (k < scenes::crafting::kFirstLockedHook) return false;
    const auto& hook = scenes::crafting::LockedHooks()[static_cast<std::size_t>(
        k - scenes::crafting::kFirstLockedHook)];
    return FindShown(std::string(names::kHookLock) + hook.name) != nullptr;
}

// Passes over itself when the hook panel is not showing, either because it is already over or
// because an earlier step went further.
Script PickHook() {
    if (!DirectorShows(&Gameplay1Manager::hookUI)) co_return true;
    // A hook already fitted (a rewarded one is fitted at once) only needs the next button.
    if (!FindShown(names::kNextToCharms)) {
        // Takes the lowest-numbered hook without a lock. The count is checked before HookLocked,
        // which keeps the table index in range; k ends one past the count when all of them are
        // locked.
        int k = 1;
        while (k <= scenes::crafting::kHookCount && HookLocked(k)) ++k;
        if (k > scenes::crafting::kHookCount) co_return Fail("every hook is locked");
        co_await TapWhenShown(std::string(names::kHookChoice) + std::to_string(k), 3.0);
    }
    co_await TapWhenShown(names::kNextToCharms, 3.0);
    co_return true;
}

// --- charms and stickers ---

// The holder `name` of the set that fits the chosen hook.
GameObject* Holder(const std::string& name) {
    // The chosen index counts from 1 while the array counts from 0, so hook 3 uses set 2. The
    // range check also turns an index of 0 into null instead of an access before the array.
    const G1SelectChainHolder* sets = G1SelectChainHolder::get.get();
    const int k = HookSelection::attachmentHolderIndex;
    if (!sets || k < 1 || k > scenes::crafting::kHookCount) return nullptr;
    const Ref<GameObject>& set = sets->AttachmentsBoxSet[static_cast<std::size_t>(k - 1)];
    if (!Shown(set)) return nullptr;
    // Looks only through the direct children of this set, so a holder of the same name under
    // another hook's set cannot be returned.
    for (int i = 0; i < set->transform().childCount(); ++i) {
        GameObject& holder = set->transform().GetChild(i)->gameObject();
        if (holder.name == name) return &holder;
    }
    return nullptr;
}

// Goes by table order, not screen order. A choice that is not shown is skipped just like a locked
// one; null, when nothing is open, becomes a failure in DragBetween.
template <typename ItemList>
GameObject* FirstOpenChoice(const ItemList& items, const char* choicePrefix,
                            const char* lockPrefix) {
    for (const auto& item : items) {
        GameObject* choice = FindShown(std::string(choicePrefix) + item.name);
        if (choice && !FindShown(std::string(lockPrefix) + item.name)) return choice;
    }
    return nullptr;
}

Script Decorate() {
    // Waits for whichever comes first: the charm tab, its panel already open, or the show-off when
    // there is nothing to decorate.
    co_await Until(
        [] {
            return FindShown(names::kCharmTab) || FindShown(names::kCharmPanel) ||
                   FindShown(names::kShowOffStep);
        },
        10.0, "neither the charm panel nor the show-off came");
    if (FindShown(names::kShowOffStep)) co_return true;  // days 1 to 5 skip the decorations
    if (!FindShown(names::kCharmPanel)) co_await TapWhenShown(names::kCharmTab, 2.0);
    GameObject* charm =
        FirstOpenChoice(scenes::crafting::Charms(), names::kCharmChoice, names::kCharmLock);
    co_await DragBetween(charm, Holder(std::string(names::kCharmHolder) + "2"),
                         "the first open charm");
    // The next button serves as the sign that the charm landed, so it has to be seen before the
    // stickers are tried.
    co_await Until([] { return FindShown(names::kNextToShowOff) != nullptr; }, 3.0,
                   "the charm did not stay on the bracelet");
    // Stickers are optional: without their tab the script goes straight on to the next button,
    // which the charm has already brought up.
    if (FindShown(names::kStickerTab)) {
        co_await TapWhenShown(names::kStickerTab, 2.0);
        GameObject* sticker = FirstOpenChoice(scenes::crafting::Stickers(), names::kStickerChoice,
                                              names::kStickerLock);
        co_await DragBetween(sticker, Holder(std::string(names::kStickerHolder) + "6"),
                             "the first open sticker");
    }
    co_await TapWhenShown(names::kNextToShowOff, 3.0);
    co_return true;
}

// --- show-off and payment ---

Script GetPaid(bool doubled) {
    // Starts from the win screen and ends only once the shop scene is active, so that the next
    // plan step finds the shop in place. The video is watched only on the doubled path.
    co_await Until([] { return FindShown(names::kWinScreen) != nullptr; }, 10.0,
                   "the win screen never showed");
    if (doubled) {
        co_await TapWhenShown(names::kClaim2xButton, 5.0);
        co_await WatchVideo();
    } else {
        co_await TapWhenShown(names::kNoThanksButton, 6.0);
    }
    co_await Until([] { return engine::Engine::Current().activeSceneIndex() == scenes::kShop; },
                   10.0, "the shop never came back");
    co_return true;
}

// Works after an unlock step too. After a charm has been unlocked, for example, selection,
// twisting and hook find their panels gone and return early, and Decorate carries on from the open
// charm panel.
Script PlayThread(bool doubled) {
    co_await SelectThreads();
    co_await Twist();
    co_await PickHook();
    co_await Decorate();
    co_await GetPaid(doubled);
    co_return true;
}

// --- unlock:hook|charm|sticker:NAME ---

// Plays the mode forward until the panel of the item to unlock is open.
Script OpenPanel(UnlockKind kind) {
    co_await SelectThreads();
    co_await Twist();
    if (kind == UnlockKind::Hook)
        co_return DirectorShows(&Gameplay1Manager::hookUI) || Fail("the hook panel is over");
    co_await PickHook();
    co_await Until(
        [] {
            return FindShown(names::kCharmPanel) || FindShown(names::kStickerPanel) ||
                   FindShown(names::kShowOffStep);
        },
        10.0, "the decorations never came");
    if (FindShown(names::kShowOffStep)) co_return Fail("this day has no charms or stickers");
    if (kind == UnlockKind::Charm && !FindShown(names::kCharmPanel))
        co_await TapWhenShown(names::kCharmTab, 2.0);
    if (kind == UnlockKind::Sticker && !FindShown(names::kStickerPanel)) {
        if (!FindShown(names::kStickerTab)) co_return Fail("this day offers no stickers");
        co_await TapWhenShown(names::kStickerTab, 2.0);
    }
    co_return true;
}

// The thread mode's panels carry lock 1 of every locked item, named as the item.
Script UnlockInThread(UnlockKind kind, std::string name) {
    const char* prefix = kind == UnlockKind::Hook    ? names::kHookLock
                         : kind == UnlockKind::Charm ? names::kCharmLock
                                                     : names::kStickerLock;
    co_await OpenPanel(kind);
    co_await PressLockAndWatch(prefix + name, name);
    co_return true;
}

bool CraftingSceneOpen() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kCrafting &&
           GlobalLevelManager::get;
}

// Each mode has its own panels and locks; the crafting scene says which mode is being played.
Script UnlockInPlayedMode(UnlockKind kind, std::string name) {
    co_await Until(CraftingSceneOpen, kPatience, "no crafting mode was opened to unlock in");
    switch (GlobalLevelManager::get->gameplayType) {
        case 1:
            co_await UnlockInThread(kind, name);
            break;
        case 2:
            co_await UnlockInBeads(kind, name);
            break;
        case 3:
            co_await UnlockInScoobie(kind, name);
            break;
        case 4:
            co_return Fail("the typing mode has no video locks");
        default:
            co_return Fail("no crafting mode is shown to unlock in");
    }
    co_return true;
}

// Hands over a function that makes the script, not a running one. The lambdas passed in own copies
// of their values, as the arguments may be gone by the time they are called.
std::unique_ptr<AutoplayStep> Scripted(std::function<Script()> make) {
    return std::make_unique<ScriptStep>(std::move(make), 180.0f);
}

std::unique_ptr<AutoplayStep> MakeThread(const StepArgs& args, std::string* error) {
    if (args.empty()) return Scripted([] { return PlayThread(false); });
    if (args.size() == 1 && args[0] == "double") return Scripted([] { return PlayThread(true); });
    *error = "thread takes nothing or double";
    return nullptr;
}

// An item with nothing in locks[0] is refused just like an unknown name, since it has no lock to
// tap.
template <typename ItemList>
bool Known(const ItemList& items, const std::string& name) {
    for (const auto& item : items)
        if (name == item.name && item.locks[0]) return true;
    return false;
}

// Only the item's name is checked here; whether it has a lock in the mode played is that mode's
// to say, once it is open.
std::unique_ptr<AutoplayStep> MakeUnlock(const StepArgs& args, std::string* error) {
    const std::string kind = args.size() == 2 ? args[0] : "";
    const std::string name = args.size() == 2 ? args[1] : "";
    UnlockKind what = UnlockKind::Hook;
    if (kind == "hook" && Known(scenes::crafting::LockedHooks(), name)) {
        what = UnlockKind::Hook;
    } else if (kind == "charm" && Known(scenes::crafting::Charms(), name)) {
        what = UnlockKind::Charm;
    } else if (kind == "sticker" && Known(scenes::crafting::Stickers(), name)) {
        what = UnlockKind::Sticker;
    } else {
        *error =
            "unlock needs hook, charm or sticker and the name of a locked one, e.g. unlock:hook:S";
        return nullptr;
    }
    return Scripted([what, name] { return UnlockInPlayedMode(what, name); });
}

}  // namespace

// Has to run before a plan using these names is read; the factories receive the parts that follow
// the name, so unlock gets two.
void RegisterThreadSteps() {
    RegisterStep("thread", MakeThread);
    RegisterStep("unlock", MakeUnlock);
}

}  // namespace autoplay
