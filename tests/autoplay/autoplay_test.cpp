// The plan parser and the step runner of the scripted player.
#include "autoplay/autoplay.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "flow/scene_map.h"
#include "shop/showcase_camera_movement.h"
#include "support/game_fixture.h"

using testing_support::GameFixture;

namespace {

// A bad plan is refused as a whole: Parse returns null and fills in the error. The list includes
// an empty step between two commas, a wait without a number, and arguments given to steps that
// take none.
TEST(AutoplayPlan, RejectsUnknownStepsAndBadArguments) {
    for (const char* plan :
         {"fly", "launch,,quit", "wait", "wait:abc", "wait:-1", "launch:now", "quit:1", ""}) {
        std::string error;
        EXPECT_EQ(autoplay::Autoplay::Parse(plan, &error), nullptr) << plan;
        EXPECT_FALSE(error.empty()) << plan;
    }
}

TEST(AutoplayPlan, ShopStepsCheckTheirArguments) {
    // 0 and 9 lie just outside the accepted delivery numbers, while the valid plan below uses 8.
    // 1x shows that a number followed by other text is refused too.
    for (const char* plan :
         {"ask:now", "play", "play:flute", "deliver", "deliver:0", "deliver:9", "deliver:1x",
          "upgrade:Shelf", "upgrade:Shelf:gold", "upgrade::ad", "showcase:left", "offline:maybe",
          "rate", "settings:haptics", "vip:yes"}) {
        std::string error;
        EXPECT_EQ(autoplay::Autoplay::Parse(plan, &error), nullptr) << plan;
        EXPECT_FALSE(error.empty()) << plan;
    }
    std::string error;
    // The accepted counterpart: commas separate steps and colons separate a step from its
    // arguments. Without it, a parser that refused everything would pass the loop above.
    EXPECT_NE(autoplay::Autoplay::Parse("launch,ask,play:runner,deliver:8,upgrade:Lamp:cash,"
                                        "showcase,offline:double,rate:later,settings:sound-on,"
                                        "vip:no,play:vip",
                                        &error),
              nullptr)
        << error;
}

TEST(AutoplayPlan, RunnerStepsCheckTheirArguments) {
    for (const char* plan : {"runner:fast", "runner:fail:retry", "runner:cool:double",
                             "runner:double:x", "runner:skip", "runner:fail:skip:now"}) {
        std::string error;
        EXPECT_EQ(autoplay::Autoplay::Parse(plan, &error), nullptr) << plan;
        // Looks for the runner step's own wording, so a plan refused for another reason, such as
        // an unknown step name, does not pass.
        EXPECT_NE(error.find("runner takes"), std::string::npos) << plan;
    }
    std::string error;
    EXPECT_NE(autoplay::Autoplay::Parse(
                  "runner,runner:cool,runner:double,runner:fail,runner:fail:skip", &error),
              nullptr)
        << error;
}

class AutoplayRun : public GameFixture {
  protected:
    // Ticks the plan and the engine together, as the app's loop does.
    void Run(autoplay::Autoplay& plan, int maxTicks) {
        // Ends when the plan finishes, fails or runs out of ticks, so callers must check which one
        // happened. The plan acts first and the engine then advances 0.02 s, which makes 2000
        // ticks equal to 40 s of game time.
        for (int i = 0; i < maxTicks && !plan.Finished() && !plan.Failed(); ++i) {
            plan.Tick();
            Step(1, 0.02f);
        }
    }
};

TEST_F(AutoplayRun, LaunchWaitsForTheOpeningSequenceThenWaitCountsGameTime) {
    RegisterGameScenes();
    LoadScene(scenes::kSplash);
    std::string error;
    auto plan = autoplay::Autoplay::Parse("launch,wait:1", &error);
    ASSERT_NE(plan, nullptr) << error;
    Run(*plan, 2000);
    EXPECT_TRUE(plan->Finished());
    EXPECT_EQ(engine().activeSceneIndex(), scenes::kShop);
    // 1.5 s of splash, 5.3 s of opening, 1 s of waiting.
    EXPECT_NEAR(engine::Time::time(), 7.8, 0.1);
}

TEST_F(AutoplayRun, AStepThatCannotFinishFailsNamingItself) {
    // No scenes: the launch step waits for a shop that never comes.
    std::string error;
    // The short wait comes first so that launch is the second step; the failure must name the step
    // that got stuck, not the first in the plan.
    auto plan = autoplay::Autoplay::Parse("wait:0.1,launch", &error);
    ASSERT_NE(plan, nullptr);
    // Allows up to 2000 s of game time, but the loop stops as soon as the plan reports failure.
    Run(*plan, 100000);
    ASSERT_TRUE(plan->Failed());
    EXPECT_NE(plan->FailureLine().find("'launch'"), std::string::npos) << plan->FailureLine();
}

// The showcase step pans the wall: the camera leaves the right-hand end it opens at.
TEST_F(AutoplayRun, TheShowcaseStepPansTheWall) {
    RegisterGameScenes();
    LoadScene(scenes::kSplash);
    std::string error;
    auto plan = autoplay::Autoplay::Parse("launch,showcase", &error);
    ASSERT_NE(plan, nullptr) << error;
    float leftmost = 0.0f;
    // Repeats the loop of Run because the camera has to be sampled after every tick; its position
    // at the end would not show how far it had moved.
    for (int i = 0; i < 5000 && !plan->Finished() && !plan->Failed(); ++i) {
        plan->Tick();
        Step(1, 0.02f);
        // Looked up anew on each tick, since the plan starts in the splash scene and the camera
        // may not exist yet. A disabled one is ignored, so its resting position does not count.
        const auto* pan = engine::FindObjectOfType<ShowcaseCameraMovement>();
        if (pan && pan->isActiveAndEnabled())
            leftmost = std::min(leftmost, pan->transform().position().x);
    }
    ASSERT_TRUE(plan->Finished()) << plan->FailureLine();
    // Asks for more than one unit of travel, so a tiny shift does not count as a pan.
    EXPECT_LT(leftmost, ShowcaseCameraMovement::kRightmostX - 1.0f);
}

// Needs no scenes. The step just raises a request on the engine, so the test goes on running and
// can read the flag and the exit code.
TEST_F(AutoplayRun, QuitAsksTheEngineToStop) {
    std::string error;
    auto plan = autoplay::Autoplay::Parse("quit", &error);
    Run(*plan, 10);
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_EQ(engine().quitCode(), 0);
}

}  // namespace
