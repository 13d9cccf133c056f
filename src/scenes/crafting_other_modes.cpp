// The beads, scoobie and typing modes' canvases and play roots. Their own sets come with their
// modes; the hook, charm and sticker choices and locks that the rewarded unlocks reach in them
// are here already, so every unlock finds its objects whichever mode is open.
#include "content/palette.h"
#include "flow/global_level_manager.h"
#include "scenes/crafting_items.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using namespace scenes::kit;

namespace scenes::crafting {
namespace {

// A mode's canvas, hidden until the level manager opens it, with a panel for its choices.
Transform* ModeCanvas(const char* name, engine::Ref<GameObject>& field) {
    engine::Canvas* canvas = ScreenCanvas(name, 0);
    field = Hidden(&canvas->gameObject());
    return &Node("Decorations", &canvas->transform(),
                 {Vec2(0.5f, 0.0f), Vec2(0.0f, 165.0f), Vec2(540.0f, 330.0f)})
                ->transform();
}

GameObject* Marker(std::string name, Transform* parent) {
    return &Node(std::move(name), parent, {Vec2(0.5f), Vec2(0.0f), Vec2(80.0f)})->gameObject();
}

// Lock `mode` (2 beads, 3 scoobie) of every hook and charm, and the scoobie sticker locks.
void BuildLocks(const Directors& d, Transform* panel, int mode) {
    const auto slot = static_cast<std::size_t>(mode - 1);
    const std::string prefix = mode == 2 ? "Beads" : "Scoobie";
    for (const LockedHook& hook : LockedHooks()) {
        GameObject* choice = Marker(prefix + "HookChoice" + hook.name, panel);
        d.hooks->*hook.choices[slot] = choice;
        d.hooks->*hook.locks[slot] = Marker(prefix + "HookLock" + hook.name, &choice->transform());
    }
    for (const CharmItem& charm : Charms())
        if (charm.locks[slot])
            d.charms->*charm.locks[slot] = Marker(prefix + "CharmLock" + charm.name, panel);
    if (mode != 3) return;
    for (const StickerItem& sticker : Stickers())
        if (sticker.locks[1])
            d.stickers->*sticker.locks[1] = Marker(prefix + "StickerLock" + sticker.name, panel);
}

}  // namespace

void BuildOtherModes(const Directors& d) {
    GlobalLevelManager& level = *d.level;
    BuildLocks(d, ModeCanvas("BeadsCanvas", level.canvas2), 2);
    BuildLocks(d, ModeCanvas("ScoobieCanvas", level.canvas3), 3);
    ModeCanvas("TypingCanvas", level.canvas4);
    level.gp2 = Hidden(GameObject::Create("BeadsGameplay"));
    level.gp3 = Hidden(GameObject::Create("ScoobieGameplay"));
    level.gp4 = Hidden(GameObject::Create("TypingGameplay"));
    level.nextButtonG2 = Marker("NextButtonG2", &level.canvas2->transform());
    level.nextButtonG3 = Marker("NextButtonG3", &level.canvas3->transform());
}

}  // namespace scenes::crafting
