// The monkey's watchdog on a clock the test turns by hand: it bites once no frame has completed
// for 5 s, not a moment before, and one fed now and then lets the run go on.
#include "autoplay/frame_watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace autoplay {
namespace {

using namespace std::chrono_literals;
using Clock = FrameWatchdog::Clock;

// Long enough for the watchdog's thread to have looked a few times.
void LetItLook() {
    std::this_thread::sleep_for(250ms);
}

std::atomic<Clock::rep> g_now{0};

Clock::time_point HandClock() {
    return Clock::time_point(Clock::duration(g_now.load()));
}

void SetClock(Clock::duration since) {
    g_now = since.count();
}

// A frame loop stuck after its last frame at 0 s: alive at 4.9 s, ended at 5.1 s.
[[noreturn]] void HangAfterOneFrame() {
    SetClock(0s);
    FrameWatchdog watchdog(HandClock);
    watchdog.Fed();
    SetClock(4900ms);
    LetItLook();
    std::fputs("alive at 4.9 s\n", stderr);
    SetClock(5100ms);
    for (int i = 0; i < 50; ++i) LetItLook();
    std::exit(0);  // it never bit
}

TEST(FrameWatchdogDeathTest, AHungFrameEndsTheRunWithTheReason) {
    EXPECT_EXIT(HangAfterOneFrame(), ::testing::ExitedWithCode(FrameWatchdog::kExitHung),
                "alive at 4.9 s\n.*monkey: no frame completed for 5 s \\(hang\\)");
}

TEST(FrameWatchdog, FramesThatKeepCompletingAreNoHang) {
    SetClock(0s);
    FrameWatchdog watchdog(HandClock);
    for (auto t = 0s; t <= 30s; t += 4s) {  // a slow frame every 4 s of the clock
        SetClock(t);
        watchdog.Fed();
        LetItLook();
    }
    SUCCEED();  // still here
}

}  // namespace
}  // namespace autoplay
