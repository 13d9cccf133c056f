// The scoobie mode in the crafting scene: its canvas and play root, shown by the level manager
// when the shop chose the mode. The hook, charm and sticker
// locks are here already, so every rewarded unlock finds its objects.
#include "flow/global_level_manager.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_scoobie_names.h"
#include "scenes/shop_kit.h"

using engine::GameObject;

namespace scenes::crafting {

namespace names = crafting_names;

void CreateScoobieDirectors(Directors& d) {
    d.scoobie.root = kit::Hidden(GameObject::Create(names::kScoobieGameplay));
    d.level->gp3 = d.scoobie.root;
}

void BuildScoobieMode(Directors& d) {
    GlobalLevelManager& level = *d.level;
    engine::Transform* panel = ModeCanvas(names::kScoobieCanvas, level.canvas3);
    BuildRewardedLocks(d, panel, 3, names::kScoobiePrefix);
    level.nextButtonG3 = Marker(names::kNextButtonG3, &level.canvas3->transform());
}

}  // namespace scenes::crafting
