// The thread mode in the crafting scene: its directors under its own play root, then its set,
// bracelet, show-off and interface, in the order each needs the one before.
#include "flow/global_level_manager.h"
#include "modes/thread/bend_bracelet.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/transfer_thread_color.h"
#include "modes/thread/wool_colours.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_thread_names.h"

using engine::GameObject;

namespace scenes::crafting {

namespace names = crafting_names;

void CreateThreadDirectors(Directors& d) {
    ThreadDirectors& t = d.thread;
    // The directors wake with the play root, so another mode never runs them.
    t.root = GameObject::Create(names::kThreadGameplay);
    t.root->SetActive(false);
    d.level->gp1 = t.root;
    engine::Transform* root = &t.root->transform();
    t.manager = Director<Gameplay1Manager>("Gameplay1Manager", root);
    t.levels = Director<G1LevelManager>("G1LevelManager", root);
    t.transfer = Director<TransferThreadColor>("TransferThreadColor", root);
    t.nailCheck = Director<CheckRoapNailed>("CheckRoapNailed", root);
    t.bend = Director<BendBracelet>("BendBracelet", root);
    t.chainHolder = Director<G1SelectChainHolder>("G1SelectChainHolder", root);
    t.woolColours = Director<WoolColours>("WoolColours", root);
}

void BuildThreadMode(Directors& d) {
    ThreadSet set = BuildThreadSet(d);
    BuildBracelet(d, set);
    BuildShowOff(d, set);
    BuildThreadInterface(d, set);
}

}  // namespace scenes::crafting
