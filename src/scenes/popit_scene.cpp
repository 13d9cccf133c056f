#include "scenes/popit_scene.h"

#include "ads/ad_manager.h"
#include "engine/game_object.h"

using engine::GameObject;

namespace scenes {

// The pop-it scene's camera and ad service.
void BuildPopitScene() {
    GameObject::Create("Main Camera");
    GameObject::Create("AdManager")->AddComponent<AdManager>();
}

}  // namespace scenes
