// The typing mode in the crafting scene: its canvas and play root, shown by the level manager
// when the shop chose the mode.
#include "flow/global_level_manager.h"
#include "scenes/crafting_parts.h"
#include "scenes/crafting_typing_names.h"
#include "scenes/shop_kit.h"

using engine::GameObject;

namespace scenes::crafting {

namespace names = crafting_names;

void CreateTypingDirectors(Directors& d) {
    d.typing.root = kit::Hidden(GameObject::Create(names::kTypingGameplay));
    d.level->gp4 = d.typing.root;
}

void BuildTypingMode(Directors& d) {
    ModeCanvas(names::kTypingCanvas, d.level->canvas4);
}

}  // namespace scenes::crafting
