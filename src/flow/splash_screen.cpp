/*
 * Leaves the splash by loading the shop's build index.
 */
#include "flow/splash_screen.h"

#include "engine/scene_manager.h"
#include "flow/scene_map.h"

void SplashScreen::LevelStart() {
    engine::SceneManager::LoadScene(scenes::kShop);
}
