#include "scenes/popit_scene.h"

#include "ads/ad_manager.h"
#include "ads/ad_video_overlay.h"
#include "engine/game_object.h"
#include "scenes/popit_names.h"

using engine::GameObject;

namespace scenes {

namespace names = popit_names;

// The pop-it scene's camera, its ad service and the video overlay its rewarded choices show.
void BuildPopitScene() {
    GameObject::Create(names::kMainCamera);
    GameObject::Create(names::kAdManager)->AddComponent<AdManager>();
    CreateAdVideoOverlay();
}

}  // namespace scenes
