// The scoobie mode in the crafting scene: its directors under its own play root, then its set,
// interface and show-off, in the order each needs the one before.
#include "flow/global_level_manager.h"
#include "modes/scoobie/bend_scoobie.h"
#include "modes/scoobie/g3_level_manager.h"
#include "modes/scoobie/g3_select_chain_holder.h"
#include "modes/scoobie/gameplay3_manager.h"
#include "modes/scoobie/scoobie_level_manager.h"
#include "modes/scoobie/thread_color.h"
#include "modes/scoobie/thread_movement2.h"
#include "modes/scoobie/thread_movment.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_scoobie_names.h"
#include "scenes/shop_kit.h"

using engine::GameObject;

namespace scenes::crafting {

namespace names = crafting_names;

// The layout manager starts before the weaving, which starts with the layout it hands out.
void CreateScoobieDirectors(Directors& d) {
    ScoobieDirectors& s = d.scoobie;
    s.root = kit::Hidden(GameObject::Create(names::kScoobieGameplay));
    d.level->gp3 = s.root;
    engine::Transform* root = &s.root->transform();
    s.levels = Director<G3LevelManager>("G3LevelManager", root);
    s.layouts = Director<ScoobieLevelManager>("ScoobieLevelManager", root);
    s.manager = Director<Gameplay3Manager>("Gameplay3Manager", root);
    s.colours = Director<ThreadColor>("ThreadColor", root);
    s.swipe = Director<ThreadMovment>("ThreadMovment", root);
    s.chainHolder = Director<G3SelectChainHolder>("G3SelectChainHolder", root);
    s.bend = Director<BendScoobie>("BendScoobie", root);
    s.weaving = Director<ThreadMovement2>("ThreadMovement2", root);
}

void BuildScoobieMode(Directors& d) {
    ScoobieSet set = BuildScoobieSet(d);
    BuildScoobieInterface(d, set);
    BuildScoobieShowOff(d, set);
}

}  // namespace scenes::crafting
