// Scripted steps: slices per tick, nested scripts, failures with their reason.
#include "autoplay/script.h"

#include <gtest/gtest.h>

#include <vector>

namespace autoplay {
namespace {

Script Record(std::vector<int>& log, int id, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        log.push_back(id);
        co_await NextTick{};
    }
    co_return true;
}

Script Outer(std::vector<int>& log) {
    log.push_back(0);
    const bool first = co_await Record(log, 1, 2);
    log.push_back(first ? 10 : -10);
    co_await Record(log, 2, 0);  // ends at once: the outer script goes on in the same tick
    log.push_back(20);
    co_await NextTick{};
    co_return true;
}

Script Failing() {
    co_await NextTick{};
    co_return Fail("the door never opened");
}

Script Nested() {
    const bool ok = co_await Failing();
    co_return ok;
}

TEST(Script, RunsOneSlicePerTickAndChildrenFirst) {
    std::vector<int> log;
    ScriptStep step([&] { return Outer(log); }, 10.0f);
    EXPECT_EQ(step.Tick(), StepStatus::Running);
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
    EXPECT_EQ(step.Tick(), StepStatus::Running);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(step.Tick(), StepStatus::Running);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 1, 10, 20}));
    EXPECT_EQ(step.Tick(), StepStatus::Done);
}

TEST(Script, AFailureDeepDownFailsTheStepWithItsReason) {
    ScriptStep step([] { return Nested(); }, 10.0f);
    EXPECT_EQ(step.Tick(), StepStatus::Running);
    EXPECT_EQ(step.Tick(), StepStatus::Failed);
    EXPECT_EQ(step.Waiting(), "the door never opened");
}

TEST(Script, AStepDroppedMidWayFreesItsScripts) {
    std::vector<int> log;
    {
        ScriptStep step([&] { return Outer(log); }, 10.0f);
        step.Tick();
    }  // destroyed while the child waits; the sanitizer run would catch a leak or double free
    EXPECT_EQ(log, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace autoplay
