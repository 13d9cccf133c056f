// The win screens as built: behind the cheer a burst of rays turns, and the double-pay button
// carries a shine that sweeps across it, in the crafting scene's two screens and in the one the
// pop-it and runner scenes share.
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/material.h"
#include "engine/transform.h"
#include "engine/ui/image.h"
#include "flow/global_level_manager.h"
#include "flow/saved_keys.h"
#include "flow/scene_map.h"
#include "modes/popit/fidget_game_manager.h"
#include "modes/runner/game_manager_runner.h"
#include "scenes/crafting_names.h"
#include "scenes/popit_names.h"
#include "scenes/runner_names.h"
#include "shared/rotate_burst.h"
#include "shared/shine_ui.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;

namespace {

// Each case keeps a function for its screen, not a pointer, because the cases are built before any
// scene is loaded and the managers' screens can only be looked up afterwards.
struct ScreenCase {
    const char* label;
    int scene;
    int gameplayType;
    const char* claim2x;
    GameObject* (*screen)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScreenCase; a failing case then prints its label instead of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.label;
}

GameObject* ThreadScreen() {
    return GlobalLevelManager::get->secondWinScreen.get();
}
GameObject* TypingScreen() {
    return GlobalLevelManager::get->secondWinScreenTyping.get();
}
GameObject* PopitScreen() {
    return FidgetGameManager::get->secondWinScreen.get();
}
GameObject* RunnerScreen() {
    return GameManagerRunner::get->secondWinScreen.get();
}

class WinScreenCheerTest : public GameFixture, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override { RegisterGameScenes(); }

    GameObject* OpenAndShow() {
        // The gameplay type is stored before the load, so that the scene already finds it while
        // starting up.
        SetPref(keys::GameplayType, GetParam().gameplayType);
        LoadScene(GetParam().scene);
        Step();
        GameObject* screen = GetParam().screen();
        // A missing screen is passed on as null, since ASSERT_NE cannot be used in a function that
        // returns a value; the test asserts on it.
        if (screen) screen->SetActive(true);
        Step();
        return screen;
    }
};

TEST_P(WinScreenCheerTest, TheBurstTurnsBehindTheCheerAndTheDoublePayButtonShines) {
    GameObject* screen = OpenAndShow();
    ASSERT_NE(screen, nullptr);
    engine::Transform* burst = screen->transform().Find("Burst");
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->gameObject().GetComponent<RotateBurst>(), nullptr);
    EXPECT_GT(burst->gameObject().GetComponent<RotateBurst>()->speed, 0.0f);
    // Drawn first on the panel, so the title and the picture lie over it.
    engine::Transform* panel = burst->parent();
    EXPECT_EQ(burst->GetSiblingIndex(), 0);
    EXPECT_LT(burst->GetSiblingIndex(), panel->Find("Title")->GetSiblingIndex());
    EXPECT_LT(burst->GetSiblingIndex(), panel->Find("PictureFrame")->GetSiblingIndex());

    engine::Transform* claim = screen->transform().Find(GetParam().claim2x);
    ASSERT_NE(claim, nullptr);
    auto* shine = claim->gameObject().GetComponent<ShineUI>();
    auto* image = claim->gameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(shine && image && image->material);
    EXPECT_EQ(image->material->shader, engine::ShaderKind::Shine);
    // The shine has to drive the very material the button's image draws with; moving the sweep on
    // another instance would change nothing on screen.
    EXPECT_EQ(shine->mb.get(), image->material.get());

    const float angle = burst->localEulerAngles().z;
    const float sweep = image->material->GetFloat("_ShineLocation");
    StepSeconds(0.5f);
    EXPECT_NE(burst->localEulerAngles().z, angle) << "the burst stands still";
    // The sweep covers about 0.5 per second, so half a second adds about 0.25, just over the 0.2
    // asked for. Both readings fall in one sweep, as the screen has only just opened.
    EXPECT_GT(image->material->GetFloat("_ShineLocation"), sweep + 0.2f) << "no shine sweeps";
}

// The thread and typing cases load the same scene and differ in the stored gameplay type, 1 or 4,
// and in the screen and button looked up.
INSTANTIATE_TEST_SUITE_P(
    EveryWinScreen, WinScreenCheerTest,
    ::testing::Values(ScreenCase{"thread", scenes::kCrafting, 1,
                                 scenes::crafting_names::kClaim2xButton, &ThreadScreen},
                      ScreenCase{"typing", scenes::kCrafting, 4, "Claim2xButton", &TypingScreen},
                      ScreenCase{"popit", scenes::kPopit, 1, scenes::popit_names::kClaim2xButton,
                                 &PopitScreen},
                      ScreenCase{"runner", scenes::kRunner, 1, scenes::runner_names::kClaim2xButton,
                                 &RunnerScreen}));

}  // namespace
