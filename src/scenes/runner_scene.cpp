#include "scenes/runner_scene.h"

#include "ads/ad_manager.h"
#include "engine/game_object.h"

using engine::GameObject;

namespace scenes {

// The runner scene's camera and ad service.
void BuildRunnerScene() {
    GameObject::Create("Main Camera");
    GameObject::Create("AdManager")->AddComponent<AdManager>();
}

}  // namespace scenes
