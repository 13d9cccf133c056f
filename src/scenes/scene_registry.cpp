/*
 * Hands the engine a build function for each of the game's five scene indices, so that a scene can
 * be built when it is wanted; RegisterGameScenes calls none of those functions itself.
 */
#include "scenes/scene_registry.h"

#include "engine/engine.h"
#include "flow/scene_map.h"
#include "scenes/crafting_scene.h"
#include "scenes/popit_scene.h"
#include "scenes/runner_scene.h"
#include "scenes/shop_scene.h"
#include "scenes/splash_scene.h"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
    engine.RegisterScene(kSplash, "Splash", BuildSplashScene);
    engine.RegisterScene(kCrafting, "Crafting", BuildCraftingScene);
    engine.RegisterScene(kPopit, "Popit", BuildPopitScene);
    engine.RegisterScene(kRunner, "Runner", BuildRunnerScene);
    engine.RegisterScene(kShop, "Shop", BuildShopScene);
}

}  // namespace scenes
