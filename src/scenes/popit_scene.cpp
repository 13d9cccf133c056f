#include "scenes/popit_scene.h"

#include "ads/ad_manager.h"
#include "ads/ad_video_overlay.h"
#include "engine/game_object.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/popit/fidget_material_parse.h"
#include "modes/popit/fidget_selection_script.h"
#include "modes/popit/ui_pop.h"
#include "modes/runner/show_off_pearl_materials.h"
#include "scenes/fps_readout.h"
#include "scenes/popit_names.h"
#include "scenes/popit_parts.h"

using engine::GameObject;

namespace scenes {
namespace popit {
namespace {

template <typename T>
T* Director(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}

Directors CreateDirectors() {
    Directors d;
    d.ads = Director<AdManager>(popit_names::kAdManager);
    d.game = Director<FidgetGameManager>("FidgetGameManager");
    d.choice = Director<FidgetSelectionScript>("FidgetSelectionScript");
    d.colours = Director<FidgetMaterialParse>("FidgetMaterialParse");
    d.showOff = Director<ShowOffPearlMaterials>("ShowOffPearlMaterials");
    d.restart = Director<UIPop>("UIPop");
    d.popGame = GameObject::Create(popit_names::kPopGame);
    d.game->popGame = d.popGame;
    return d;
}

}  // namespace
}  // namespace popit

// The pop-it game: the toy choice, the ten toys with their bubbles and pearls, the pearl box, the
// show-off with its picture cameras and the win screen's payment.
void BuildPopitScene() {
    const popit::Directors d = popit::CreateDirectors();
    popit::BuildPlay(d);
    popit::BuildShowOff(d);
    popit::BuildPlayInterface(d);
    popit::BuildChoicePanel(d);
    popit::BuildWinScreen(d);
    popit::BuildNotices(d);
    CreateAdVideoOverlay();
    CreateFpsReadout();
}

}  // namespace scenes
