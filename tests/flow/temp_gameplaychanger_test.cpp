// The tester's level picker.
#include "flow/temp_gameplaychanger.h"

#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;

namespace {

// Calls the level buttons through the kLevels table of member pointers and reads back the saved
// prefs and the active scene after a tick. BuildPicker makes a picker with three inactive menus,
// so the second test can see openLevelList turn them on.
class LevelPickerTest : public GameFixture {
  protected:
    TempGameplaychanger* BuildPicker() {
        TempGameplaychanger* picker = nullptr;
        BuildScene([&] {
            picker = GameObject::Create("Picker")->AddComponent<TempGameplaychanger>();
            for (auto* menu :
                 {&picker->levelListMenuG1, &picker->levelListMenuG2, &picker->levelListMenuG3}) {
                *menu = GameObject::Create("Menu");
                (*menu)->SetActive(false);
            }
        });
        return picker;
    }
};

TEST_F(LevelPickerTest, EveryLevelButtonStoresItsLevelAndRestartsFromTheSplash) {
    RegisterGameScenes();
    // Level numbers count from 1 and the table from 0, so level 25 is entry 24.
    for (int n = 1; n <= 25; ++n) {
        SCOPED_TRACE(n);
        // Back to the shop on each pass; otherwise the splash left by the previous button would
        // satisfy the scene check.
        LoadScene(scenes::kShop);
        // These three values have nothing to do with the level and must come through the restart
        // unchanged.
        SetPref(keys::CharacterIndex, 7);
        SetPref(keys::MyCash, 1234);
        SetPref(keys::Dialog, 1);
        TempGameplaychanger* picker = BuildPicker();
        (picker->*TempGameplaychanger::kLevels[n - 1])();
        Step();
        EXPECT_EQ(Pref(keys::CurrentLevel), n);
        EXPECT_EQ(engine().activeSceneIndex(), scenes::kSplash);
        EXPECT_EQ(Pref(keys::CharacterIndex), 7);
        EXPECT_EQ(Pref(keys::MyCash), 1234);
        EXPECT_EQ(Pref(keys::Dialog), 1);
    }
}

TEST_F(LevelPickerTest, OpenLevelListShowsTheThreeMenus) {
    TempGameplaychanger* picker = BuildPicker();
    picker->openLevelList();
    EXPECT_TRUE(picker->levelListMenuG1->activeSelf());
    EXPECT_TRUE(picker->levelListMenuG2->activeSelf());
    EXPECT_TRUE(picker->levelListMenuG3->activeSelf());
}

}  // namespace
