#include "scenes/crafting_scene.h"

#include "ads/ad_manager.h"
#include "engine/game_object.h"

using engine::GameObject;

namespace scenes {

// The crafting scene's camera and ad service; the modes add their sets here.
void BuildCraftingScene() {
    GameObject::Create("Main Camera");
    GameObject::Create("AdManager")->AddComponent<AdManager>();
}

}  // namespace scenes
