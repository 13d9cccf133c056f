// The beads mode in the crafting scene: its canvas and play root, shown by the level manager
// when the shop chose the mode. The hook, charm and sticker
// locks are here already, so every rewarded unlock finds its objects.
#include "flow/global_level_manager.h"
#include "scenes/crafting_beads_names.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;

namespace scenes::crafting {

namespace names = crafting_names;

void CreateBeadsDirectors(Directors& d) {
    d.beads.root = kit::Hidden(GameObject::Create(names::kBeadsGameplay));
    d.level->gp2 = d.beads.root;
}

void BuildBeadsMode(Directors& d) {
    GlobalLevelManager& level = *d.level;
    engine::Transform* panel = ModeCanvas(names::kBeadsCanvas, level.canvas2);
    BuildRewardedLocks(d, panel, 2, names::kBeadsPrefix);
    level.nextButtonG2 = Marker(names::kNextButtonG2, &level.canvas2->transform());
}

}  // namespace scenes::crafting
