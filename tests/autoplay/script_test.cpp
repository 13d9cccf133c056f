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
    co_await Record(log, 1, 2);
    log.push_back(10);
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
    co_await Failing();
    co_return true;
}

// Three scripts deep; each logs its depth once the script it awaits has come back.
Script Leaf(std::vector<int>& log, bool succeeds) {
    co_await NextTick{};
    log.push_back(3);
    if (!succeeds) co_return Fail("the leaf's latch stuck");
    co_return true;
}

Script Middle(std::vector<int>& log, bool leafSucceeds) {
    co_await Leaf(log, leafSucceeds);
    log.push_back(2);
    co_await NextTick{};
    co_return true;
}

Script Top(std::vector<int>& log, bool leafSucceeds) {
    co_await Middle(log, leafSucceeds);
    log.push_back(1);
    co_return true;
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

TEST(Script, AFailingGrandchildEndsTheWholeChainWithItsReason) {
    std::vector<int> log;
    ScriptStep step([&] { return Top(log, false); }, 10.0f);
    EXPECT_EQ(step.Tick(), StepStatus::Running);
    EXPECT_EQ(step.Tick(), StepStatus::Failed);
    EXPECT_EQ(log, (std::vector<int>{3}));  // neither the middle nor the top went on
    EXPECT_EQ(step.Waiting(), "the leaf's latch stuck");
    EXPECT_EQ(step.Tick(), StepStatus::Failed);  // and nothing runs again
    EXPECT_EQ(log, (std::vector<int>{3}));
}

TEST(Script, ASucceedingChainRunsEveryScriptToItsEnd) {
    std::vector<int> log;
    ScriptStep step([&] { return Top(log, true); }, 10.0f);
    EXPECT_EQ(step.Tick(), StepStatus::Running);
    EXPECT_EQ(step.Tick(), StepStatus::Running);
    EXPECT_EQ(log, (std::vector<int>{3, 2}));
    EXPECT_EQ(step.Tick(), StepStatus::Done);
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));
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
