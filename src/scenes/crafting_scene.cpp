#include "scenes/crafting_scene.h"

#include "ads/ad_manager.h"
#include "ads/ad_video_overlay.h"
#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "ads/rewarded_stickers.h"
#include "engine/game_object.h"
#include "flow/global_level_manager.h"
#include "modes/thread/bend_bracelet.h"
#include "modes/thread/check_roap_nailed.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "modes/thread/g1_level_manager.h"
#include "modes/thread/g1_select_chain_holder.h"
#include "modes/thread/gameplay1_manager.h"
#include "modes/thread/transfer_thread_color.h"
#include "modes/thread/wool_colours.h"
#include "scenes/crafting_parts.h"
#include "shared/ui_manager.h"

using engine::GameObject;

namespace scenes {
namespace {

template <typename T>
T* Director(const char* name, engine::Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<T>();
}

crafting::Directors CreateDirectors() {
    crafting::Directors d;
    d.level = Director<GlobalLevelManager>("GlobalLevelManager");
    d.ads = Director<AdManager>("AdManager");
    GameObject* rewards = GameObject::Create("RewardedUnlocks");
    d.hooks = rewards->AddComponent<RewardedHook>();
    d.charms = rewards->AddComponent<RewardedCharms>();
    d.stickers = rewards->AddComponent<RewardedStickers>();
    d.restart = Director<UIManager>("UIManager");
    d.remover = Director<DestroyCharmsStickers>("DestroyCharmsStickers");
    // The thread mode's directors wake with its play root, so another mode never runs them.
    d.gp1 = GameObject::Create("ThreadGameplay");
    d.gp1->SetActive(false);
    engine::Transform* gp1 = &d.gp1->transform();
    d.thread = Director<Gameplay1Manager>("Gameplay1Manager", gp1);
    d.threadLevels = Director<G1LevelManager>("G1LevelManager", gp1);
    d.transfer = Director<TransferThreadColor>("TransferThreadColor", gp1);
    d.nailCheck = Director<CheckRoapNailed>("CheckRoapNailed", gp1);
    d.bend = Director<BendBracelet>("BendBracelet", gp1);
    d.chainHolder = Director<G1SelectChainHolder>("G1SelectChainHolder", gp1);
    d.woolColours = Director<WoolColours>("WoolColours", gp1);
    return d;
}

}  // namespace

// The four modes side by side; the level manager shows the one the shop chose.
void BuildCraftingScene() {
    const crafting::Directors d = CreateDirectors();
    crafting::ThreadSet set = crafting::BuildThreadSet(d);
    crafting::BuildBracelet(d, set);
    crafting::BuildShowOff(d, set);
    crafting::BuildThreadInterface(d, set);
    crafting::BuildOtherModes(d);
    crafting::BuildWinScreens(d);
    crafting::BuildLevelPrompts(d);
    CreateAdVideoOverlay();
}

}  // namespace scenes
