/*
 * Opens the level lists and carries out a jump by saving the chosen level and reloading from the
 * splash scene.
 */
#include "flow/temp_gameplaychanger.h"

#include "engine/scene_manager.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "platform/services.h"

using T = TempGameplaychanger;

// Order matters: index 0 is level 1 and index 24 is level 25.
const std::array<T::LevelOperation, 25> T::kLevels = {
    &T::Level1,  &T::Level2,  &T::Level3,  &T::Level4,  &T::Level5,  &T::Level6,  &T::Level7,
    &T::Level8,  &T::Level9,  &T::Level10, &T::Level11, &T::Level12, &T::Level13, &T::Level14,
    &T::Level15, &T::Level16, &T::Level17, &T::Level18, &T::Level19, &T::Level20, &T::Level21,
    &T::Level22, &T::Level23, &T::Level24, &T::Level25};

void TempGameplaychanger::openLevelList() {
    for (auto* menu : {&levelListMenuG1, &levelListMenuG2, &levelListMenuG3})
        if (*menu) (*menu)->SetActive(true);
}

void TempGameplaychanger::JumpToLevel(int level) {
    // Saved before the load, so the scenes that follow read the new level.
    platform::Prefs().SetInt(keys::CurrentLevel, level);
    engine::SceneManager::LoadScene(scenes::kSplash);
}
