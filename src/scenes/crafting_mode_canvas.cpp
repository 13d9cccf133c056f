// What each mode's canvas shares: hidden until the level manager opens it, a bottom panel for
// its choices, and the video locks of its hooks, charms and stickers that the rewarded unlocks
// reach whichever mode is open.
#include "scenes/crafting_items.h"
#include "scenes/crafting_names.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace scenes::kit;

namespace scenes::crafting {

namespace names = crafting_names;

Transform* ModeCanvas(const char* name, engine::Ref<GameObject>& field) {
    engine::Canvas* canvas = ScreenCanvas(name, 0);
    field = Hidden(&canvas->gameObject());
    return &Node(names::kDecorationsPanel, &canvas->transform(),
                 {Vec2(0.5f, 0.0f), Vec2(0.0f, 165.0f), Vec2(540.0f, 330.0f)})
                ->transform();
}

GameObject* Marker(std::string name, Transform* parent) {
    return &Node(std::move(name), parent, {Vec2(0.5f), Vec2(0.0f), Vec2(80.0f)})->gameObject();
}

void BuildRewardedLocks(const Directors& d, Transform* panel, int mode, const std::string& prefix) {
    const auto slot = static_cast<std::size_t>(mode - 1);
    for (const LockedHook& hook : LockedHooks()) {
        GameObject* choice = Marker(prefix + names::kHookChoice + hook.name, panel);
        d.hooks->*hook.choices[slot] = choice;
        d.hooks->*hook.locks[slot] =
            Marker(prefix + names::kHookLock + hook.name, &choice->transform());
    }
    for (const CharmItem& charm : Charms())
        if (charm.locks[slot])
            d.charms->*charm.locks[slot] = Marker(prefix + names::kCharmLock + charm.name, panel);
    if (mode != 3) return;
    for (const StickerItem& sticker : Stickers())
        if (sticker.locks[1])
            d.stickers->*sticker.locks[1] =
                Marker(prefix + names::kStickerLock + sticker.name, panel);
}

}  // namespace scenes::crafting
