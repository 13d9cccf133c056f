// Fixed steps: 0.02 s of scaled time each, as many per tick as the frame time holds.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Time;

// Counts fixed steps and keeps the delta time seen in the latest one. The count runs on across
// ticks, so a test that wants steps per tick sets it to zero before each.
class StepCounter : public engine::Behaviour {
  public:
    int steps = 0;
    float deltaInStep = 0.0f;
    void FixedUpdate() override {
        ++steps;
        deltaInStep = Time::deltaTime();
    }
};

struct FixedCase {
    const char* name;
    float dt;
    float timeScale;
    std::vector<int> pattern;  // steps per tick, repeated
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedStepTest : public EngineTest, public ::testing::WithParamInterface<FixedCase> {};

// A thousand ticks make any rounding drift in the leftover time show up as a step that comes a
// tick early or late.
TEST_P(FixedStepTest, StepsPerTickFollowThePattern) {
    const FixedCase& c = GetParam();
    auto* counter = engine::GameObject::Create("c")->AddComponent<StepCounter>();
    Time::timeScale = c.timeScale;
    for (int tick = 0; tick < 1000; ++tick) {
        counter->steps = 0;
        Step(1, c.dt);
        ASSERT_EQ(counter->steps, c.pattern[tick % c.pattern.size()]) << "tick " << tick;
    }
}

// Time short of a full step carries over. At 0.05 s the first tick takes 2 steps and leaves 0.01;
// the next has 0.06 and takes 3, leaving nothing. Scaling comes first: 0.04 x 0.5 = 0.02, one
// step.
INSTANTIATE_TEST_SUITE_P(FrameTimes, FixedStepTest,
                         ::testing::Values(FixedCase{"OnePerFrame", 0.02f, 1.0f, {1}},
                                           FixedCase{"TwoThenThree", 0.05f, 1.0f, {2, 3}},
                                           FixedCase{"EveryOtherFrame", 0.01f, 1.0f, {0, 1}},
                                           FixedCase{"HalfSpeed", 0.04f, 0.5f, {1}},
                                           FixedCase{"Paused", 0.02f, 0.0f, {0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedStepClock, DeltaTimeReadsTheStepInsideFixedUpdateAndTheFrameAfter) {
    engine::Engine engine;
    auto* counter = engine::GameObject::Create("c")->AddComponent<StepCounter>();
    // This tick holds two steps; the value kept is from the second, and the frame's own 0.05 must
    // be back once the tick returns.
    engine.Tick(0.05f);
    EXPECT_FLOAT_EQ(counter->deltaInStep, Time::fixedDeltaTime);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
}

}  // namespace
}  // namespace engine_test
