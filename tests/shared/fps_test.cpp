// The frame-rate readout: it counts real frames by the wall clock whatever the game's frame time
// says, publishes once per update interval, and follows its running average and median.
#include "shared/fps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/game_object.h"
#include "engine/text.h"
#include "engine/time.h"
#include "support/game_fixture.h"

using engine::GameObject;
using testing_support::GameFixture;

namespace {

class FpsTest : public GameFixture {
  protected:
    FpsTest() {
        engine::Time::SetRealClock([this] { return wall_; });
    }
    ~FpsTest() override { engine::Time::SetRealClock(nullptr); }

    FPS* MakeReadout(float updateInterval = 0.5f) {
        FPS* fps = nullptr;
        BuildScene([&] {
            GameObject* o = GameObject::Create("Fps");
            o->AddComponent<engine::Text>();
            fps = o->AddComponent<FPS>();
            fps->updateInterval = updateInterval;
        });
        return fps;
    }

    // Ticks that each take `real` seconds of wall time and hand the game `game` seconds.
    void Tick(int frames, double real, float game = testing_support::kFrame) {
        for (int i = 0; i < frames; ++i) {
            wall_ += real;
            Step(1, game);
        }
    }

  private:
    double wall_ = 0.0;
};

TEST_F(FpsTest, ReadsTheWallClockWhateverTheGamesFrameTime) {
    struct Case {
        const char* name;
        float gameDt;
        float timeScale;
        double realDt;
        const char* shown;
    };
    // Frame times are powers of two, so the interval ends on an exact tick.
    const Case cases[] = {
        {"a fixed step faster than the wall", 1.0f / 60.0f, 1.0f, 0.125, "8.00 FPS (125.0 ms)"},
        {"a fixed step slower than the wall", 0.1f, 1.0f, 1.0 / 256.0, "256.00 FPS (3.9 ms)"},
        {"a paused game still draws", 1.0f / 60.0f, 0.0f, 1.0 / 32.0, "32.00 FPS (31.2 ms)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FPS* fps = MakeReadout();
        engine::Time::timeScale = c.timeScale;
        Tick(static_cast<int>(0.5 / c.realDt), c.realDt, c.gameDt);
        EXPECT_FLOAT_EQ(fps->fps(), static_cast<float>(1.0 / c.realDt));
        EXPECT_EQ(fps->uguiText->text, c.shown);
        engine::Time::timeScale = 1.0f;
        engine::DestroyImmediate(&fps->gameObject());
    }
}

TEST_F(FpsTest, TheReadoutChangesOnceEveryUpdateInterval) {
    struct Case {
        float interval;
        double realDt;
        int ticks;  // in one interval
        const char* shown;
    };
    const Case cases[] = {
        {0.5f, 0.125, 4, "8.00 FPS (125.0 ms)"},
        {0.25f, 0.0625, 4, "16.00 FPS (62.5 ms)"},
        {1.0f, 1.0 / 64.0, 64, "64.00 FPS (15.6 ms)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        FPS* fps = MakeReadout(c.interval);
        engine::Text* label = fps->gameObject().GetComponent<engine::Text>();
        for (int round = 0; round < 2; ++round) {
            label->text = "old";
            Tick(c.ticks - 1, c.realDt);
            EXPECT_EQ(label->text, "old") << "round " << round;
            Tick(1, c.realDt);
            EXPECT_EQ(label->text, c.shown) << "round " << round;
            EXPECT_EQ(fps->frames, 0);
            EXPECT_FLOAT_EQ(fps->timeleft, c.interval);
        }
        engine::DestroyImmediate(&fps->gameObject());
    }
}

TEST_F(FpsTest, AverageAndMedianFollowTheirLearningRates) {
    struct Interval {
        double realDt;  // each a rate of 8 or 16 frames per second over 0.5 s
        float average, median;
    };
    struct Case {
        const char* name;
        float learnrate;
        std::vector<Interval> intervals;
        const char* lastShown;
    };
    const Case cases[] = {
        // The median creeps by a share of the average towards each new rate.
        {"slow median",
         0.05f,
         {{0.125, 0.8f, 0.04f}, {0.0625, 2.32f, 0.156f}, {0.125, 2.888f, 0.3004f}},
         "0.30 FPS (3328.9 ms)"},
        // A step larger than the gap lands on the rate, down as well as up.
        {"fast median",
         20.0f,
         {{0.125, 0.8f, 8.0f}, {0.0625, 2.32f, 16.0f}, {0.125, 2.888f, 8.0f}},
         "8.00 FPS (125.0 ms)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FPS* fps = MakeReadout();
        fps->medianLearnrate = c.learnrate;
        fps->showMedian = true;
        for (const Interval& i : c.intervals) {
            Tick(static_cast<int>(0.5 / i.realDt), i.realDt);
            EXPECT_NEAR(fps->FPSAverage(), i.average, 1e-4f);
            EXPECT_NEAR(fps->FPSMedian(), i.median, 1e-4f);
        }
        EXPECT_EQ(fps->uguiText->text, c.lastShown);
        fps->ResetMedianAndAverage();
        Tick(8, 0.0625);
        EXPECT_NEAR(fps->FPSAverage(), 1.6f, 1e-4f);
        EXPECT_NEAR(fps->FPSMedian(), std::min(1.6f * c.learnrate, 16.0f), 1e-4f);
        engine::DestroyImmediate(&fps->gameObject());
    }
}

// Without a clock of its own the engine reads the steady wall clock, not the frame time given.
TEST(TimeRealClock, TicksReadTheWallClockByDefault) {
    engine::Time::Reset();
    engine::Time::BeginTick(0.001f);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    engine::Time::BeginTick(0.001f);
    EXPECT_GE(engine::Time::realDeltaTime(), 0.03f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.001f);
    engine::Time::Reset();
}

}  // namespace
