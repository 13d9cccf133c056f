/*
 * Plays a whole scoobie level with queued pointer events, as scripts that run one after another:
 * roll the laces, weave and tighten the knots, choose a hook, decorate, collect the pay. Nothing
 * is handed from stage to stage. Each stage reads the game's progress from which named objects are
 * shown and from the mode's managers, and the stages from rolling to decorating return early when
 * the level is already past them. The plan's arguments decide only the lace swatches and whether
 * the reward is doubled by a video.
 */
#include "autoplay/scoobie_steps.h"

#include <memory>
#include <string>

#include "autoplay/autoplay.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/script.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "flow/global_level_manager.h"
#include "flow/scene_map.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/hook_selection_g3.h"
#include "modes/scoobie/rolling_rope.h"
#include "modes/scoobie/thread_movement2.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_scoobie_names.h"

namespace autoplay {
namespace {

namespace names = scenes::crafting_names;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;

// Game seconds allowed for the mode to open; the waits after that carry their own, shorter limits.
constexpr double kPatience = 20.0;
// Lies outside the 1 to 12 that a plan can ask for, so it cannot clash with a real swatch.
constexpr int kNoSwatch = 0;
// A player looks over a panel before choosing, and at the choice before moving on.
constexpr double kLookOver = 1.2, kLookAtChoice = 1.0;

std::string Prefixed(const char* kind, const char* name) {
    return std::string(names::kScoobiePrefix) + kind + name;
}

// The scene index alone is not enough: the managers must exist and the mode's own canvas must be
// shown. The order matters, as canvas3 is read only after the level manager has been tested.
bool InScoobie() {
    return engine::Engine::Current().activeSceneIndex() == scenes::kCrafting &&
           Gameplay3Manager::get && ThreadMovement2::get && GlobalLevelManager::get &&
           Shown(GlobalLevelManager::get->canvas3);
}

// The finger's own moves, one a tick: down, along, up.
void Finger(engine::PointerEvent::Type type, Vec2 at) {
    // Only queues the event. Callers wait for the next tick after each call, which keeps down,
    // move and up on separate ticks.
    engine::Input::Queue({type, at, 0});
}

// Down on `at` and held there, trembling by a pixel, until `done` or `seconds` pass; then up.
template <typename Done>
Script HoldUntil(Vec2 at, Done done, double seconds) {
    Finger(engine::PointerEvent::Type::Down, at);
    co_await NextTick{};
    // The time limit starts after the tick of the press, and it is game time, not wall time.
    const double until = engine::Time::timeAsDouble() + seconds;
    for (int i = 0; !done() && engine::Time::timeAsDouble() < until; ++i) {
        // Alternates between one pixel to the right (i = 0, 2, ...) and the exact point (i = 1, 3,
        // ...).
        Finger(engine::PointerEvent::Type::Move, at + Vec2(i % 2 ? 0.0f : 1.0f, 0.0f));
        co_await NextTick{};
    }
    // Reached both when `done` holds and when time runs out, and the script returns true either
    // way. A caller that cares which it was has to check the condition again.
    Finger(engine::PointerEvent::Type::Up, at);
    co_await NextTick{};
    co_return true;
}

// --- colours and rolling ---

Script PickSwatch(const char* openButton, const char* palette, int swatch) {
    // Without a swatch the palette is never opened and the lace keeps the colour it has.
    if (swatch == kNoSwatch) co_return true;
    co_await TapWhenShown(openButton, 5.0);
    co_await Until([&palette] { return FindShown(palette) != nullptr; }, 2.0,
                   std::string(palette) + " never opened");
    co_await WaitSeconds(kLookOver);
    // Looked up again after the pause, since the panel may have closed while the player was
    // looking it over.
    GameObject* panel = FindShown(palette);
    if (!panel) co_return Fail(std::string(palette) + " closed by itself");
    GameObject* choice = nullptr;
    // A swatch's name carries its number but not its palette, so only this panel's direct children
    // are searched.
    for (int i = 0; i < panel->transform().childCount(); ++i) {
        GameObject& child = panel->transform().GetChild(i)->gameObject();
        if (child.name == names::kScoobieSwatch + std::to_string(swatch)) choice = &child;
    }
    // A swatch that is missing and one that has no place on the screen both end up as an empty
    // point and fail below.
    const auto at = choice ? ScreenPointOf(*choice) : std::nullopt;
    if (!at) co_return Fail("swatch " + std::to_string(swatch) + " of " + palette);
    co_await TapAt(*at);
    co_await WaitSeconds(kLookAtChoice);
    co_await TapWhenShown(names::kScoobieClosePalette, 2.0);
    co_return true;
}

// Holds spool n until its set has cut a lace.
template <typename Set>
Script RollSpool(int spool) {
    const std::string name = names::kScoobieSpool + std::to_string(spool);
    GameObject* object = FindShown(name);
    // The rolling component sits on the spool's parent, not on the spool itself. `Set` names its
    // type, which differs between the two sets of spools.
    Set* set = object ? object->transform().parent()->gameObject().GetComponent<Set>() : nullptr;
    const auto at = object ? ScreenPointOf(*object) : std::nullopt;
    if (!set || !at) co_return Fail(name + " is not on the screen");
    // A Ref rather than the raw pointer, because the set may go away during the hold. That ends
    // the hold early, and the check after it then counts as a failure.
    const Ref<Set> ref(set);
    co_await HoldUntil(
        *at, [&ref] { return !ref || ref->once2; }, 6.0);
    if (!ref || !ref->once2) co_return Fail("holding " + name + " cut no lace");
    co_return true;
}

Script RollBothLaces(int swatchA, int swatchB) {
    co_await Until(InScoobie, kPatience, "the scoobie mode never opened");
    // No rolling step means the level was opened further on, so there is nothing to roll.
    if (!FindShown(names::kScoobieRollingStep)) co_return true;
    // Days 6 and 11 open with news of the charms or the stickers; the player reads and closes it.
    for (const char* ok : {names::kUnlockCharmsOk, names::kUnlockStickersOk})
        if (FindShown(ok)) co_await TapWhenShown(ok, 1.0);
    // The first set is optional: when it is not shown, only the second lace is rolled, and swatchA
    // goes unused.
    if (FindShown(names::kScoobieSpoolSet1)) {
        co_await PickSwatch(names::kScoobiePaletteButton1, names::kScoobiePalette1, swatchA);
        co_await RollSpool<RollingRope>(1);
        co_await Until([] { return FindShown(names::kScoobieSpoolSet2) != nullptr; }, 5.0,
                       "the second spools never came");
    }
    co_await PickSwatch(names::kScoobiePaletteButton2, names::kScoobiePalette2, swatchB);
    co_await RollSpool<RollingRope2>(4);
    co_await TapWhenShown(names::kScoobieNextToLoop, 5.0);
    co_return true;
}

// --- weaving ---

bool OnLace(int lace) {
    const int now = ThreadMovement2::get ? ThreadMovement2::get->currentThread : -1;
    // Both 0 and 1 count as lace 1. After weaving it, the wait for the lace to be done therefore
    // holds at 2, but not at 0.
    return now == lace || (lace == 1 && now == 0);
}

// Takes lace n's end through each ball of its path, a few ticks on each, to the final ball.
Script WeaveLace(int lace) {
    co_await Until([&lace] { return OnLace(lace); }, 5.0,
                   "lace " + std::to_string(lace) + " never came up");
    const std::string n = std::to_string(lace);
    GameObject* end = FindShown(names::kScoobieLaceEnd + n + names::kScoobieLaceEndSuffix);
    GameObject* path = FindShown(names::kScoobieThreadPath + n);
    const auto start = end ? ScreenPointOf(*end) : std::nullopt;
    if (!path || !start) co_return Fail("lace " + n + " is not on the screen");
    Finger(engine::PointerEvent::Type::Down, *start);
    co_await NextTick{};
    Vec2 last = *start;
    // The path's children are visited in their order in the hierarchy, so that order has to be the
    // order of travel.
    for (int b = 0; b < path->transform().childCount(); ++b) {
        const auto at = ScreenPointOf(path->transform().GetChild(b)->gameObject());
        // A ball with no screen point is passed over and `last` stays put, so the next stretch
        // starts from the last ball reached.
        if (!at) continue;
        for (int i = 1; i <= 20; ++i) {
            // Twenty even moves per ball: going from x = 100 to x = 300, i = 10 gives 200 and i =
            // 20 lands exactly on the ball.
            Finger(engine::PointerEvent::Type::Move, last + (*at - last) * (i / 20.0f));
            co_await NextTick{};
        }
        last = *at;
    }
    Finger(engine::PointerEvent::Type::Up, last);
    co_await NextTick{};
    co_await Until([&lace] { return !OnLace(lace); }, 3.0,
                   "lace " + n + " did not reach its final ball");
    co_return true;
}

Script PullTight(int knot) {
    co_await Until([] { return ThreadMovement2::get->currentThread == ThreadMovement2::kStretch; },
                   3.0, "the stretch never came");
    // Starts the press a little after the stretch's hold-off has run out.
    co_await WaitSeconds(ThreadMovement2::kStretchHoldOff + 0.1);
    // Anywhere on the cord's side of the screen: the stretch reads the finger, not a place.
    const Vec2 middle(static_cast<float>(engine::Screen::width()) * 0.5f,
                      static_cast<float>(engine::Screen::height()) * 0.55f);
    // The condition never holds, so this is simply a press of one second.
    co_await HoldUntil(
        middle, [] { return false; }, 1.0);
    // `knot` is the count before this round minus one, so the count has to grow: with knot 0 it
    // was 1 and must now be at least 2.
    co_await Until([&knot] { return ThreadMovement2::get->knotDoneCount > knot + 1; }, 2.0,
                   "the stretch tied no knot");
    co_return true;
}

// An unlock played on to the hook, charm or sticker panel leaves the weaving done already.
bool PastWeaving() {
    return FindShown(names::kScoobieHookPanel) || ScoobiePastTheHook();
}

// Can pick up a half-woven cord: the knots already counted decide how many rounds of four laces
// and a stretch are left.
Script Weave() {
    if (PastWeaving()) co_return true;
    co_await Until([] { return FindShown(names::kScoobieLoopStep) != nullptr; }, 5.0,
                   "the weaving never opened");
    co_await WaitSeconds(2.0);  // the camera's move to the weaving table
    // A count of 1 gives rounds 0 and 1, a count of 2 only round 1, and a count of 3 none.
    for (int knot = ThreadMovement2::get->knotDoneCount - 1; knot < 2; ++knot) {
        for (int lace = 1; lace <= 4; ++lace) co_await WeaveLace(lace);
        co_await PullTight(knot);
    }
    co_await Until([] { return FindShown(names::kScoobieHookPanel) != nullptr; }, 6.0,
                   "the hook panel never opened");
    co_return true;
}

// --- hook, charms and stickers ---

bool HookLocked(int k) {
    if (k < scenes::crafting::kFirstLockedHook) return false;
    // LockedHooks starts at hook kFirstLockedHook, so that hook is entry 0. Callers must keep k
    // within kHookCount.
    const auto& hook = scenes::crafting::LockedHooks()[static_cast<std::size_t>(
        k - scenes::crafting::kFirstLockedHook)];
    return FindShown(Prefixed(names::kHookLock, hook.name)) != nullptr;
}

Script PickHook() {
    if (!FindShown(names::kScoobieHookPanel)) co_return true;
    // The next button already showing means a hook has been chosen, so the choice is skipped.
    if (!FindShown(names::kScoobieNextToCharms)) {
        co_await WaitSeconds(kLookOver);
        // Hooks count from 1. The loop tests the range before the lock, so HookLocked never sees a
        // number past the last hook.
        int k = 1;
        while (k <= scenes::crafting::kHookCount && HookLocked(k)) ++k;
        if (k > scenes::crafting::kHookCount) co_return Fail("every hook is locked");
        co_await TapWhenShown(
            Prefixed(names::kHookChoice,
                     scenes::crafting::kHookNames[static_cast<std::size_t>(k - 1)]),
            3.0);
        co_await WaitSeconds(kLookAtChoice);
    }
    co_await TapWhenShown(names::kScoobieNextToCharms, 3.0);
    co_return true;
}

// Finds a holder by name among the direct children of the chosen hook's attachment set, or returns
// null when no hook is chosen or its set is not shown.
GameObject* Holder(const std::string& name) {
    const G3SelectChainHolder* sets = G3SelectChainHolder::get.get();
    const int k = HookSelectionG3::attachmentHolderIndex;
    // The index counts from 1 while the array counts from 0; this check keeps k - 1 inside the
    // hooks' range.
    if (!sets || k < 1 || k > scenes::crafting::kHookCount) return nullptr;
    const Ref<GameObject>& set = sets->AttachmentsBoxSet[static_cast<std::size_t>(k - 1)];
    if (!Shown(set)) return nullptr;
    for (int i = 0; i < set->transform().childCount(); ++i) {
        GameObject& holder = set->transform().GetChild(i)->gameObject();
        if (holder.name == name) return &holder;
    }
    return nullptr;
}

// The first item in list order whose choice is shown and whose lock is not. Null when there is
// none, which DragOnto turns into a failure.
template <typename ItemList>
GameObject* FirstOpenChoice(const ItemList& items, const char* choice, const char* lock) {
    for (const auto& item : items) {
        GameObject* found = FindShown(Prefixed(choice, item.name));
        if (found && !FindShown(Prefixed(lock, item.name))) return found;
    }
    return nullptr;
}

Script DragOnto(GameObject* item, GameObject* holder, std::string what) {
    // Both points are taken before the drag begins, so the raw pointers are not used once ticks
    // start to pass.
    const auto start = item ? ScreenPointOf(*item) : std::nullopt;
    const auto end = holder ? ScreenPointOf(*holder) : std::nullopt;
    if (!start || !end) co_return Fail(what + ": its ends are not on the screen");
    co_await DragAlong(*start, *end, 40, 6);
    co_return true;
}

Script Decorate() {
    co_await Until(
        [] {
            return FindShown(names::kScoobieCharmPanel) || FindShown(names::kScoobieStickerPanel) ||
                   FindShown(names::kScoobieShowOffStep);
        },
        10.0, "neither the charm panel nor the show-off came");
    if (FindShown(names::kScoobieShowOffStep)) co_return true;  // days 1 to 5 skip it
    // A sticker unlock leaves the sticker tab open; the charm goes on first.
    if (!FindShown(names::kScoobieCharmPanel)) co_await TapWhenShown(names::kScoobieCharmTab, 2.0);
    co_await DragOnto(
        FirstOpenChoice(scenes::crafting::Charms(), names::kCharmChoice, names::kCharmLock),
        Holder(std::string(names::kScoobieCharmHolder) + "2"), "the first open charm");
    // The button to the show-off serves as the sign that the charm was accepted.
    co_await Until([] { return FindShown(names::kScoobieNextToShowOff) != nullptr; }, 3.0,
                   "the charm did not stay on the cord");
    // The sticker tab is optional; without it the charm alone completes the decoration.
    if (FindShown(names::kScoobieStickerTab)) {
        co_await TapWhenShown(names::kScoobieStickerTab, 2.0);
        co_await DragOnto(FirstOpenChoice(scenes::crafting::Stickers(), names::kStickerChoice,
                                          names::kStickerLock),
                          Holder(std::string(names::kScoobieStickerHolder) + "5"),
                          "the first open sticker");
    }
    co_await TapWhenShown(names::kScoobieNextToShowOff, 3.0);
    co_return true;
}

Script GetPaid(bool doubled) {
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

// The order is fixed: rolling first waits for the mode to open, and the weaving after it reads the
// thread manager directly.
Script PlayScoobie(bool doubled, int swatchA, int swatchB) {
    co_await RollBothLaces(swatchA, swatchB);
    co_await Weave();
    co_await PickHook();
    co_await Decorate();
    co_await GetPaid(doubled);
    co_return true;
}

// One limit of 240 seconds covers the whole level, on top of the limits of the single waits.
std::unique_ptr<AutoplayStep> Scripted(std::function<Script()> make) {
    return std::make_unique<ScriptStep>(std::move(make), 240.0f);
}

// A swatch number 1 to 12, or none.
std::optional<int> SwatchNumber(const std::string& text) {
    int n = 0;
    return NumberIn(text, 1, 12, n) ? std::optional<int>(n) : std::nullopt;
}

std::unique_ptr<AutoplayStep> MakeScoobie(const StepArgs& args, std::string* error) {
    if (args.empty()) return Scripted([] { return PlayScoobie(false, kNoSwatch, kNoSwatch); });
    if (args.size() == 1 && args[0] == "double")
        return Scripted([] { return PlayScoobie(true, kNoSwatch, kNoSwatch); });
    if (args.size() == 3 && args[0] == "palette") {
        const auto a = SwatchNumber(args[1]), b = SwatchNumber(args[2]);
        // palette:3:12 colours the first lace with swatch 3 and the second with 12. If either
        // number is refused, control falls through to the same error as unknown arguments.
        if (a && b) return Scripted([a = *a, b = *b] { return PlayScoobie(false, a, b); });
    }
    *error = "scoobie takes nothing, double, or palette:A:B with swatches 1 to 12";
    return nullptr;
}

}  // namespace

void RegisterScoobieSteps() {
    RegisterStep("scoobie", MakeScoobie);
}

// The hook panel itself does not count here; PastWeaving adds it for its own question.
bool ScoobiePastTheHook() {
    return FindShown(names::kScoobieCharmPanel) || FindShown(names::kScoobieStickerPanel) ||
           FindShown(names::kScoobieShowOffStep);
}

}  // namespace autoplay
