// The primary pointer's flags and the touch list, tick by tick, from queued pointer events.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine_fixture.h"

namespace engine_test {
namespace {

using engine::Input;
using engine::PointerEvent;
using engine::TouchPhase;
using engine::Vec2;
using Type = engine::PointerEvent::Type;

// Finger 0 is the default because it is the one that drives the mouse flags. The tests pass
// another number to get a touch that leaves them alone.
PointerEvent Down(Vec2 at, int finger = 0) {
    return {Type::Down, at, finger};
}
PointerEvent Move(Vec2 at, int finger = 0) {
    return {Type::Move, at, finger};
}
PointerEvent Up(Vec2 at, int finger = 0) {
    return {Type::Up, at, finger};
}

// What the pointer reads during one tick, as text: "down held up".
std::string Flags() {
    // Each flag keeps its own column and a dash means unset, so "D-U" reads as pressed and
    // released in the same tick with nothing held afterwards.
    std::string s;
    s += Input::GetMouseButtonDown(0) ? "D" : "-";
    s += Input::GetMouseButton(0) ? "H" : "-";
    s += Input::GetMouseButtonUp(0) ? "U" : "-";
    return s;
}

struct PointerCase {
    const char* name;
    // An empty inner list is still a tick: it shows which flags clear by themselves when no event
    // comes.
    std::vector<std::vector<PointerEvent>> ticks;  // events queued before each tick
    // Needs one entry per tick, since the test compares the whole lists and a different length
    // fails.
    std::vector<std::string> flags;                // read after each tick
};

void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerFlagsTest : public EngineTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerFlagsTest, FlagsLastOneTickAndHeldLastsUntilRelease) {
    const PointerCase& c = GetParam();
    std::vector<std::string> seen;
    for (const auto& events : c.ticks) {
        // Queued ahead of Step because the tick is what applies the events, and the flags are read
        // before the next tick clears them.
        for (const PointerEvent& e : events) Input::Queue(e);
        Step();
        seen.push_back(Flags());
    }
    EXPECT_EQ(seen, c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PointerFlagsTest,
    ::testing::Values(
        PointerCase{"PressHoldRelease",
                    {{Down({5, 5})}, {}, {Move({6, 6})}, {Up({6, 6})}, {}},
                    {"DH-", "-H-", "-H-", "--U", "---"}},
        PointerCase{"PressAndReleaseInOneTick", {{Down({5, 5}), Up({5, 5})}, {}}, {"D-U", "---"}},
        PointerCase{"ReleaseWithoutPress", {{Up({5, 5})}}, {"---"}},
        PointerCase{"OtherFingerLeavesThePointerAlone",
                    {{Down({5, 5}, 2)}, {Up({5, 5}, 2)}},
                    {"---", "---"}}),
    [](const auto& info) { return std::string(info.param.name); });

using InputTest = EngineTest;

TEST_F(InputTest, MousePositionIsThePixelAsGivenFromTheBottomLeft) {
    // The y of 900 must come back as 900: the position is neither flipped nor scaled, and z is 0.
    Input::Queue(Down({12, 900}));
    Step();
    EXPECT_EQ(Input::mousePosition(), engine::Vec3(12, 900, 0));
    Input::Queue(Move({40, 3}));
    Step();
    EXPECT_EQ(Input::mousePosition(), engine::Vec3(40, 3, 0));
}

TEST_F(InputTest, EventsQueuedDuringATickApplyOnTheNext) {
    Step();
    Input::Queue(Down({1, 1}));
    // Queue only stores the event, so the button still reads as up until the Step below.
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
    std::vector<TouchPhase> phases;
    std::vector<Vec2> deltas;
    // A failed ASSERT leaves only the lambda. The test then carries on and fails again below, with
    // lists that are too short.
    auto read = [&] {
        ASSERT_EQ(Input::touchCount(), 1);
        phases.push_back(Input::GetTouch(0).phase);
        deltas.push_back(Input::GetTouch(0).deltaPosition);
    };
    Input::Queue(Down({10, 10}, 1));
    Step();
    read();
    Input::Queue(Move({14, 13}, 1));
    Step();
    read();
    // No event came for the finger, so this tick reads Stationary with a zero delta.
    Step();
    read();
    Input::Queue(Up({15, 13}, 1));
    Step();
    read();
    // The ended touch was listed for one tick, and this one drops it, so the count falls to 0.
    Step();

    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved,
                                               TouchPhase::Stationary, TouchPhase::Ended}));
    // Deltas are measured from the previous position: (14, 13) - (10, 10) is (4, 3), and the
    // release at (15, 13) still reports its last (1, 0).
    EXPECT_EQ(deltas, (std::vector<Vec2>{{0, 0}, {4, 3}, {0, 0}, {1, 0}}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapWithinOneTickStillBeginsBeforeItEnds) {
    Input::Queue(Down({10, 10}, 1));
    Input::Queue(Up({10, 10}, 1));
    // Both events are queued, but the tick shows only Began. The release is held over to the next
    // tick, or a reader polling once a tick would miss the tap.
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickTapsOfTheSameFingerAreEachSeen) {
    std::vector<TouchPhase> phases;
    for (int tap = 0; tap < 2; ++tap) {
        Input::Queue(Down({10, 10}, 1));
        Input::Queue(Up({10, 10}, 1));
        Step();
        // The second tick lists two touches for the one finger: the first tap's held-over Ended,
        // then the second tap's Began. The second Ended would need a third tick.
        for (int i = 0; i < Input::touchCount(); ++i) phases.push_back(Input::GetTouch(i).phase);
    }
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}));
}

TEST_F(InputTest, FingersAreTrackedApart) {
    Input::Queue(Down({1, 1}, 0));
    Input::Queue(Down({100, 100}, 1));
    Step();
    Input::Queue(Move({101, 102}, 1));
    Input::Queue(Up({1, 1}, 0));
    Step();

    ASSERT_EQ(Input::touchCount(), 2);
    // The lifted finger keeps its place for the tick it ends in, so finger 1 is still at index 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(101, 102));
}

}  // namespace
}  // namespace engine_test
