#include "autoplay/scoobie_unlock_steps.h"

#include <memory>

#include "autoplay/autoplay.h"
#include "autoplay/pointer_actions.h"
#include "autoplay/scoobie_steps.h"
#include "engine/input.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_scoobie_names.h"

namespace autoplay {
namespace {

namespace names = scenes::crafting_names;

// Lock 3 of a hook or charm sits in the scoobie mode's panels, lock 2 of a sticker.
template <typename ItemList>
std::string LockOf(const ItemList& items, std::size_t index, const char* kind,
                   const std::string& name) {
    for (const auto& item : items)
        if (name == item.name && item.locks[index])
            return std::string(names::kScoobiePrefix) + kind + name;
    return "";
}

std::string ScoobieLock(UnlockKind kind, const std::string& name) {
    switch (kind) {
        case UnlockKind::Hook:
            return LockOf(scenes::crafting::LockedHooks(), 2, names::kHookLock, name);
        case UnlockKind::Charm:
            return LockOf(scenes::crafting::Charms(), 2, names::kCharmLock, name);
        case UnlockKind::Sticker:
            return LockOf(scenes::crafting::Stickers(), 1, names::kStickerLock, name);
    }
    return "";
}

bool HookPanelOpen() {
    return FindShown(names::kScoobieHookPanel) != nullptr;
}

// Lets the scoobie step play the mode (its finger rolls, weaves and picks a hook) until `there`
// holds, looked at before each of its ticks so it never acts on what it finds there. A finger
// it leaves down is lifted where it is.
template <typename There>
Script PlayScoobieUntil(There there) {
    std::string error;
    std::unique_ptr<Autoplay> scoobie = Autoplay::Parse("scoobie", &error);
    if (!scoobie) co_return Fail(error);
    while (!there()) {
        scoobie->Tick();
        if (scoobie->Failed()) co_return Fail(scoobie->FailureLine());
        if (scoobie->Finished()) co_return Fail("the cord was finished before the panel opened");
        co_await NextTick{};
    }
    if (engine::Input::GetMouseButton(0, engine::PointerReach::Anywhere)) {
        const engine::Vec3 at = engine::Input::mousePosition();
        engine::Input::Queue({engine::PointerEvent::Type::Up, engine::Vec2(at), 0});
        co_await NextTick{};
    }
    co_return true;
}

Script OpenHookPanel() {
    if (ScoobiePastTheHook()) co_return Fail("the hook panel is over");
    co_await PlayScoobieUntil([] { return HookPanelOpen() || ScoobiePastTheHook(); });
    if (!HookPanelOpen()) co_return Fail("the hook panel is over");
    co_return true;
}

// The charm panel comes first; the sticker panel is a tab away from day 11.
Script OpenDecorations(UnlockKind kind) {
    co_await PlayScoobieUntil(ScoobiePastTheHook);
    if (FindShown(names::kScoobieShowOffStep)) co_return Fail("this day has no charms or stickers");
    if (kind == UnlockKind::Charm && !FindShown(names::kScoobieCharmPanel))
        co_await TapWhenShown(names::kScoobieCharmTab, 2.0);
    if (kind == UnlockKind::Sticker && !FindShown(names::kScoobieStickerPanel)) {
        if (!FindShown(names::kScoobieStickerTab)) co_return Fail("this day offers no stickers");
        co_await TapWhenShown(names::kScoobieStickerTab, 2.0);
    }
    co_return true;
}

}  // namespace

Script UnlockInScoobie(UnlockKind kind, std::string name) {
    const std::string lock = ScoobieLock(kind, name);
    if (lock.empty()) co_return Fail(name + " has no video lock in the scoobie mode");
    if (kind == UnlockKind::Hook)
        co_await OpenHookPanel();
    else
        co_await OpenDecorations(kind);
    co_await PressLockAndWatch(lock, name);
    co_return true;
}

}  // namespace autoplay
