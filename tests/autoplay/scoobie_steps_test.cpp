// The scripted scoobie player, run in the process from the loaded mode: it lingers on the
// palettes and the hook panel as a player would, long enough for the screen to be pictured.
#include <map>

#include "autoplay/autoplay.h"
#include "engine/game_object.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "scenes/crafting_scoobie_names.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

namespace names = scenes::crafting_names;

class ScoobieStepsTest : public GameFixture {};

TEST_F(ScoobieStepsTest, ThePalettesAndTheHookPanelStayOpenForAPlayerToSee) {
    RegisterGameScenes();
    SetPref(keys::GameplayType, 3);
    SetPref(keys::ScoobieGameplay, 1);
    LoadScene(scenes::kCrafting);
    std::string error;
    auto plan = autoplay::Autoplay::Parse("scoobie:palette:3:7", &error);
    ASSERT_NE(plan, nullptr) << error;
    constexpr float kTick = 0.02f;
    std::map<std::string, float> open;
    for (int i = 0; i < 6000 && !plan->Finished() && !plan->Failed(); ++i) {
        plan->Tick();
        Step(1, kTick);
        for (const char* panel :
             {names::kScoobiePalette1, names::kScoobiePalette2, names::kScoobieHookPanel})
            if (engine::GameObject::Find(panel)) open[panel] += kTick;
    }
    ASSERT_TRUE(plan->Finished()) << plan->FailureLine();
    for (const char* panel :
         {names::kScoobiePalette1, names::kScoobiePalette2, names::kScoobieHookPanel})
        EXPECT_GT(open[panel], 2.0f) << panel;
}

}  // namespace
