/*
 * Builds the crafting scene in two passes over one table of modes: the first creates directors,
 * the second builds each mode against them. One Directors bundle carries the pointers through both
 * passes and on to the win screens and level prompts. Texture preparation takes no directors.
 */
#include "scenes/crafting_scene.h"

#include <array>

#include "ads/ad_manager.h"
#include "ads/ad_video_overlay.h"
#include "ads/rewarded_charms.h"
#include "ads/rewarded_hook.h"
#include "ads/rewarded_stickers.h"
#include "engine/game_object.h"
#include "flow/global_level_manager.h"
#include "modes/thread/destroy_charms_stickers.h"
#include "scenes/crafting_parts.h"
#include "scenes/fps_readout.h"
#include "scenes/shop_kit.h"
#include "shared/ui_manager.h"

using engine::GameObject;

namespace scenes {
namespace {

using crafting::Director;
using crafting::Directors;

// One line per crafting mode: its directors come first, so every builder can wire any of them.
struct CraftingMode {
    void (*createDirectors)(Directors&);
    void (*build)(Directors&);
};
// The count must match the rows: a missing row would leave null function pointers that both loops
// call.
constexpr std::array<CraftingMode, 4> kModes{{
    {crafting::CreateThreadDirectors, crafting::BuildThreadMode},
    {crafting::CreateBeadsDirectors, crafting::BuildBeadsMode},
    {crafting::CreateScoobieDirectors, crafting::BuildScoobieMode},
    {crafting::CreateTypingDirectors, crafting::BuildTypingMode},
}};

Directors CreateDirectors() {
    Directors d;
    d.level = Director<GlobalLevelManager>("GlobalLevelManager");
    d.ads = Director<AdManager>("AdManager");
    GameObject* rewards = GameObject::Create("RewardedUnlocks");
    d.hooks = rewards->AddComponent<RewardedHook>();
    d.charms = rewards->AddComponent<RewardedCharms>();
    d.stickers = rewards->AddComponent<RewardedStickers>();
    d.restart = Director<UIManager>("UIManager");
    d.remover = Director<DestroyCharmsStickers>("DestroyCharmsStickers");
    // Runs after the shared directors exist, since a mode may write to them here: scoobie stores
    // its play root in d.level->gp3.
    for (const CraftingMode& mode : kModes) mode.createDirectors(d);
    return d;
}

}  // namespace

void PrepareCraftingTextures() {
    // The initializer list's elements are const, so the loop copies each one and moves the copy
    // on.
    for (auto list : {crafting::ThreadSetPatterns(), crafting::BeadsSetPatterns()})
        kit::PreparePatterns(std::move(list));
}

// The four modes side by side; the level manager shows the one the shop chose.
void BuildCraftingScene() {
    // This bundle dies when the function returns, so a button callback must capture the director
    // pointer it needs, not a reference to d.
    Directors d = CreateDirectors();
    for (const CraftingMode& mode : kModes) mode.build(d);
    crafting::BuildWinScreens(d);
    crafting::BuildLevelPrompts(d);
    CreateAdVideoOverlay();
    CreateFpsReadout();
}

}  // namespace scenes
