// The typing mode in the crafting scene: its directors under its own play root, then its set,
// show-off and interface, in the order each needs the one before.
#include "flow/global_level_manager.h"
#include "modes/typing/destroy_pearl.h"
#include "modes/typing/g4_level_manager.h"
#include "modes/typing/gameplay4_manager.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_typing_names.h"
#include "scenes/key_face_painter.h"
#include "scenes/shop_kit.h"

using engine::GameObject;

namespace scenes::crafting {

namespace names = crafting_names;

void CreateTypingDirectors(Directors& d) {
    TypingDirectors& t = d.typing;
    t.root = kit::Hidden(GameObject::Create(names::kTypingGameplay));
    d.level->gp4 = t.root;
    engine::Transform* root = &t.root->transform();
    t.manager = Director<Gameplay4Manager>("Gameplay4Manager", root);
    t.levels = Director<G4LevelManager>("G4LevelManager", root);
    t.remover = Director<DestroyPearl>("DestroyPearl", root);
    t.remover->mask = Mask(kTypingPearlLayer) | Mask(kTouchedBeadLayer);
}

void BuildTypingMode(Directors& d) {
    TypingSet set;
    set.canvas = ModeCanvas(names::kTypingCanvas, d.level->canvas4)->parent();
    set.keys = CreateKeyboard(d, set);
    d.typing.root->AddComponent<KeyFacePainter>()->keys = set.keys;
    BuildTypingSet(d, set);
    BuildTypingShowOff(d, set);
    BuildTypingInterface(d, set);
}

}  // namespace scenes::crafting
