// The frame-rate readout in the scenes a player plays in: absent unless the launch's switch shows
// it, then in each of them, reading the wall clock there.
#include "scenes/fps_readout.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/text.h"
#include "engine/time.h"
#include "flow/scene_map.h"
#include "shared/fps.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

// The readout's switch and the real clock are static state that outlives a scene, so TearDown
// resets both. The clock matters most: the second test installs one that reads a local variable of
// its own body.
class FpsReadoutTest : public GameFixture {
  protected:
    void SetUp() override { RegisterGameScenes(); }
    void TearDown() override {
        scenes::SetFpsReadoutShown(false);
        engine::Time::SetRealClock(nullptr);
    }
};

struct SceneCase {
    int index;
    const char* name;
};

constexpr SceneCase kPlayScenes[] = {{scenes::kShop, "shop"},
                                     {scenes::kCrafting, "crafting"},
                                     {scenes::kPopit, "pop-it"},
                                     {scenes::kRunner, "runner"}};

TEST_F(FpsReadoutTest, EveryPlaySceneHasOneWhenSwitchedOnAndNoneOtherwise) {
    for (bool shown : {false, true}) {
        scenes::SetFpsReadoutShown(shown);
        for (const SceneCase& c : kPlayScenes) {
            SCOPED_TRACE(std::string(c.name) + (shown ? " shown" : " hidden"));
            LoadScene(c.index);
            Step();
            EXPECT_EQ(engine::FindObjectsOfType<FPS>(true).size(), shown ? 1u : 0u);
            EXPECT_EQ(engine::FindObjectsOfType<FPS>(false).size(), shown ? 1u : 0u);
        }
    }
    // The loop ends with the switch on, so an empty result here means the splash scene has no
    // readout even when readouts are shown.
    LoadScene(scenes::kSplash);
    EXPECT_TRUE(engine::FindObjectsOfType<FPS>(true).empty());
}

TEST_F(FpsReadoutTest, AShownReadoutCountsTheWallClockUnderAFixedStep) {
    scenes::SetFpsReadoutShown(true);
    LoadScene(scenes::kShop);
    double wall = 0.0;
    engine::Time::SetRealClock([&] { return wall; });
    // Each frame adds 1/64 s to the wall clock but passes 0.1 s as its step. A readout counting
    // the step would show 10 FPS instead of 64. The sixty-fourths add up exactly in binary, and
    // 1000 / 64 = 15.625 gives the 15.6 ms expected below.
    for (int i = 0; i < 40; ++i) {  // 0.625 s of wall time at 64 frames a second
        wall += 1.0 / 64.0;
        Step(1, 0.1f);
    }
    FPS* fps = engine::FindObjectOfType<FPS>();
    ASSERT_TRUE(fps);
    ASSERT_TRUE(fps->uguiText);
    EXPECT_EQ(fps->uguiText->text, "64.00 FPS (15.6 ms)");
}

}  // namespace
