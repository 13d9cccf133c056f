// Timed routines and delayed calls: when they resume, what stops them, and that a stopped
// routine's frame (with its locals) is freed.
#include "engine/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::WaitForSeconds;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A local of a routine; counts how many frames holding one were freed.
struct FrameProbe {
    // Points outside the routine's frame, because the count is read after the frame is gone.
    int* freed;
    ~FrameProbe() { ++*freed; }
};

// Adds the current frame number, so that a log entry such as "ring@50" checks both what ran and
// when.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

// Holds the routines under test. Each one creates its probe before its first wait, so a frame is
// counted when it is freed, whether it ran to its end or was stopped.
class Runner : public engine::Behaviour {
  public:
    std::vector<std::string>* log = nullptr;
    int* freed = nullptr;  // outside the runner, so it can be read after the runner is gone
    bool startNextFrameInUpdate = false;

    Routine Wait(float seconds) {
        FrameProbe probe{freed};
        co_await WaitForSeconds{seconds};
        log->push_back(At("waited"));
    }
    // Never ends by itself, so its frame is freed only by a stop.
    Routine EveryFrame() {
        FrameProbe probe{freed};
        for (;;) {
            log->push_back(At("frame"));
            co_await NextFrame{};
        }
    }
    Routine Outer() {
        FrameProbe probe{freed};
        log->push_back(At("outer begins"));
        // Starts the inner routine and waits for it, which puts two frames, each with a probe,
        // behind one started routine.
        co_await Inner();
        log->push_back(At("outer ends"));
    }
    Routine Inner() {
        FrameProbe probe{freed};
        log->push_back(At("inner begins"));
        co_await WaitForSeconds{0.5f};
        log->push_back(At("inner ends"));
    }
    Routine SwitchOffOwnObject() {
        FrameProbe probe{freed};
        co_await NextFrame{};
        // Switching off the object does not cut the routine short here: the next log line still
        // runs, and the stop comes at the wait after it.
        gameObject().SetActive(false);
        log->push_back(At("switched off"));
        co_await NextFrame{};
        log->push_back(At("ran on"));
    }
    void Update() override {
        if (!startNextFrameInUpdate) return;
        // Cleared before the start, so one request gives one routine and not one more on each
        // tick.
        startNextFrameInUpdate = false;
        StartCoroutine(EveryFrame());
    }
    void Ring() { log->push_back(At("ring")); }
};

class RoutineTest : public EngineTest {
  protected:
    void SetUp() override {
        object = GameObject::Create("runner");
        runner = object->AddComponent<Runner>();
        runner->log = &log;
        runner->freed = &freed;
    }
    GameObject* object = nullptr;
    Runner* runner = nullptr;
    int freed = 0;
};

struct WaitCase {
    float seconds;
    float dt;
    int ticksBefore;  // ticks run before the routine starts
    // Counted from the start of the test, not of the routine: a wait of 4 ticks begun after 3
    // resumes at tick 7.
    int resumesAtTick;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.seconds << " s at dt " << c.dt << " after " << c.ticksBefore << " ticks";
}

class WaitTimingTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTimingTest, ResumesOnTheFirstTickWhoseScaledTimeReachesTheWait) {
    const WaitCase c = GetParam();
    Step(c.ticksBefore, c.dt);
    runner->StartCoroutine(runner->Wait(c.seconds));
    // Stops one tick short of the expected one. For a start after 3 ticks and a resume at 7 that
    // is 7 - 3 - 1 = 3 steps, and the log must still be empty, so resuming early fails as well as
    // late.
    Step(c.resumesAtTick - c.ticksBefore - 1, c.dt);
    EXPECT_THAT(log, IsEmpty());
    Step(1, c.dt);
    EXPECT_THAT(log, ElementsAre("waited@" + std::to_string(c.resumesAtTick)));
}

// Steps of 0.02 and 1/60 are not exact in floating point, yet the waits must end at 50 and 60
// ticks and not slip by one. A wait of 0.3 at steps of 0.25 needs two ticks, as 0.25 is too short.
// A wait of zero still lasts until the next tick.
INSTANTIATE_TEST_SUITE_P(Waits, WaitTimingTest,
                         ::testing::Values(WaitCase{1.0f, 0.25f, 0, 4}, WaitCase{1.0f, 0.25f, 3, 7},
                                           WaitCase{1.0f, 0.02f, 0, 50},
                                           WaitCase{1.0f, 0.02f, 7, 57}, WaitCase{0.5f, 0.1f, 0, 5},
                                           WaitCase{1.0f, 1.0f / 60.0f, 0, 60},
                                           WaitCase{0.3f, 0.25f, 0, 2},
                                           WaitCase{0.0f, 0.25f, 0, 1}));

TEST_F(RoutineTest, TimeScaleZeroHaltsAWaitUntilTimeRunsAgain) {
    runner->StartCoroutine(runner->Wait(1.0f));
    Step(2, 0.25f);
    Time::timeScale = 0.0f;
    // Frames go on counting while scaled time stands still. The wait has 0.5 s behind it before
    // the halt and gets the other 0.5 s after it, so it ends at frame 2 + 20 + 2 = 24.
    Step(20, 0.25f);
    EXPECT_THAT(log, IsEmpty());
    Time::timeScale = 1.0f;
    Step(2, 0.25f);
    EXPECT_THAT(log, ElementsAre("waited@24"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerTick) {
    runner->StartCoroutine(runner->EveryFrame());
    Step(3);
    // Three ticks give four entries, because StartCoroutine runs the routine up to its first wait
    // at once, at frame 0.
    EXPECT_THAT(log, ElementsAre("frame@0", "frame@1", "frame@2", "frame@3"));
}

TEST_F(RoutineTest, RoutineStartedInUpdateWaitsForTheNextTick) {
    runner->startNextFrameInUpdate = true;
    Step(2);
    // The first entry is written inside Update of tick 1. A second "frame@1" would mean that the
    // routine was resumed again in the tick that started it.
    EXPECT_THAT(log, ElementsAre("frame@1", "frame@2"));
}

// The inner routine begins in the same frame as the outer one and ends after 0.5 s, two ticks of
// 0.25. The outer one goes on in that same tick, without losing a frame in the handover.
TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeItsCallerGoesOn) {
    runner->StartCoroutine(runner->Outer());
    Step(2, 0.25f);
    EXPECT_THAT(log,
                ElementsAre("outer begins@0", "inner begins@0", "inner ends@2", "outer ends@2"));
    EXPECT_EQ(freed, 2);
}

struct StopCase {
    const char* name;
    void (*act)(GameObject& object, Runner& runner);
    // False for an act that must leave the routine running.
    bool stops;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.name;
}

class StopRoutineTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// The routine waits in a child; a stop must free both frames and never run either on.
TEST_P(StopRoutineTest, StopsAndFreesTheFramesOrKeepsRunning) {
    // The parent is there for the case that deactivates it and must stop the routine on the child.
    GameObject* holder = GameObject::Create("holder");
    object->transform().SetParent(&holder->transform());
    runner->StartCoroutine(runner->Outer());
    Step();
    const std::vector<std::string> before = log;

    GetParam().act(*object, *runner);
    // Destroy takes effect at the end of a frame, so one tick passes before the freed frames are
    // counted.
    Step();
    EXPECT_EQ(freed, GetParam().stops ? 2 : 0);
    Step(40);

    if (GetParam().stops) {
        // The 40 ticks are well past the end of the wait, so a routine that was still alive would
        // have added its entries by now.
        EXPECT_EQ(log, before);
    } else {
        // The wait of 0.5 s at the default step of 0.02 takes 25 ticks, counted from the start at
        // frame 0.
        EXPECT_THAT(log, ::testing::Contains("outer ends@25"));
        EXPECT_EQ(freed, 2);
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stops, StopRoutineTest,
    ::testing::Values(
        StopCase{"DestroyObject", [](GameObject& o, Runner&) { engine::Destroy(&o); }, true},
        StopCase{"DestroyObjectAtOnce",
                 [](GameObject& o, Runner&) { engine::DestroyImmediate(&o); }, true},
        StopCase{"DestroyBehaviour", [](GameObject&, Runner& r) { engine::Destroy(&r); }, true},
        StopCase{"DeactivateObject", [](GameObject& o, Runner&) { o.SetActive(false); }, true},
        StopCase{
            "DeactivateParent",
            [](GameObject& o, Runner&) { o.transform().parent()->gameObject().SetActive(false); },
            true},
        StopCase{"StopAllCoroutines", [](GameObject&, Runner& r) { r.StopAllCoroutines(); }, true},
        StopCase{"DisableBehaviour", [](GameObject&, Runner& r) { r.setEnabled(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StoppedFramesAreFreedEvenWhenTheBehaviourIsGone) {
    struct Holder : engine::Behaviour {
        int* freed = nullptr;
        Routine Hold() {
            FrameProbe probe{freed};
            // The wait is far longer than the single tick the test runs, so the frame can be freed
            // only through the destruction of its object.
            co_await WaitForSeconds{10.0f};
        }
    };
    auto* holder = GameObject::Create("h")->AddComponent<Holder>();
    holder->freed = &freed;
    holder->StartCoroutine(holder->Hold());
    engine::Destroy(&holder->gameObject());
    Step();
    EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, StopCoroutineStopsOnlyThatRoutine) {
    engine::RoutineHandle waiting = runner->StartCoroutine(runner->Wait(0.5f));
    runner->StartCoroutine(runner->EveryFrame());
    runner->StopCoroutine(waiting);
    // The stop frees the frame at once, with no tick in between.
    EXPECT_EQ(freed, 1);
    Step(2, 0.25f);
    EXPECT_THAT(log, ElementsAre("frame@0", "frame@1", "frame@2"));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectStopsAtItsNextWait) {
    runner->StartCoroutine(runner->SwitchOffOwnObject());
    Step();
    EXPECT_FALSE(object->activeSelf());
    // Freed within the same tick, at the wait that follows the switch-off.
    EXPECT_EQ(freed, 1);
    // Switching the object on again must not bring the stopped routine back, so "ran on" never
    // appears.
    object->SetActive(true);
    Step(3);
    EXPECT_THAT(log, ElementsAre("switched off@1"));
}

TEST_F(RoutineTest, StartCoroutineOnAnInactiveObjectDoesNothing) {
    object->SetActive(false);
    // The routine is dropped unstarted (a leak checker sees its frame if it were kept).
    engine::RoutineHandle handle = runner->StartCoroutine(runner->EveryFrame());
    // The empty handle tells the caller that nothing was started.
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine::CurrentWorld().scheduler().RoutineCount(), 0u);
    object->SetActive(true);
    // A routine kept for later would write its entries during these ticks.
    Step(2);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(RoutineTest, InvokeCallsOnceAfterTheDelay) {
    runner->Invoke(&Runner::Ring, 1.0f);
    // The call is due after 1.0 / 0.02 = 50 ticks; the other ten would show a second one.
    Step(60);
    EXPECT_THAT(log, ElementsAre("ring@50"));
}

// Covers both ways of dropping a delayed call: one behaviour is destroyed and the other cancels.
// The calls are due after 5 ticks, so 20 leave ample time for one that was missed.
TEST_F(RoutineTest, InvokeStopsWhenTheBehaviourIsDestroyedOrCancelled) {
    int calls = 0;
    runner->Invoke([&] { ++calls; }, 0.1f);
    auto* other = GameObject::Create("other")->AddComponent<Runner>();
    other->Invoke([&] { ++calls; }, 0.1f);
    other->CancelInvoke();
    engine::Destroy(object);
    Step(20);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine_test
