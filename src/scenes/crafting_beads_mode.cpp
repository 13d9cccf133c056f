// The beads mode in the crafting scene: its directors under its own play root, then its set,
// ring, show-off and interface, in the order each needs the one before.
#include "flow/global_level_manager.h"
#include "modes/beads/bend_thread.h"
#include "modes/beads/destroy_beads.h"
#include "modes/beads/g2_level_manager.h"
#include "modes/beads/g2_select_chain_holder.h"
#include "modes/beads/gameplay2_manager.h"
#include "modes/beads/scale_down_beads.h"
#include "scenes/crafting_beads_names.h"
#include "scenes/crafting_parts.h"
#include "scenes/shop_kit.h"

using engine::GameObject;

namespace scenes::crafting {

namespace names = crafting_names;

void CreateBeadsDirectors(Directors& d) {
    BeadsDirectors& b = d.beads;
    // The directors wake with the play root, so another mode never runs them.
    b.root = kit::Hidden(GameObject::Create(names::kBeadsGameplay));
    d.level->gp2 = b.root;
    engine::Transform* root = &b.root->transform();
    b.manager = Director<GamePlay2Manager>("GamePlay2Manager", root);
    b.levels = Director<G2LevelManager>("G2LevelManager", root);
    b.destroy = Director<DestroyBeads>("DestroyBeads", root);
    b.scaleDown = Director<ScaleDownBeads>("ScaleDownBeads", root);
    b.chainHolder = Director<G2SelectChainHolder>("G2SelectChainHolder", root);
    b.bend = Director<BendThread>("BendThread", root);
}

void BuildBeadsMode(Directors& d) {
    BeadsSet set = BuildBeadsSet(d);
    BuildBeadsRing(d, set);
    BuildBeadsShowOff(d, set);
    BuildBeadsInterface(d, set);
}

}  // namespace scenes::crafting
