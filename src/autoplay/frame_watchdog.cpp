#include "autoplay/frame_watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace autoplay {

FrameWatchdog::FrameWatchdog(std::function<Clock::time_point()> now)
    : now_(std::move(now)),
      last_(now_().time_since_epoch().count()),
      thread_([this](std::stop_token stop) {
          while (!stop.stop_requested()) {
              std::this_thread::sleep_for(std::chrono::milliseconds(100));
              if (now_() - Clock::time_point(Clock::duration(last_.load())) > kHangAfter) Bite();
          }
      }) {}

void FrameWatchdog::Fed() {
    last_ = now_().time_since_epoch().count();
}

void FrameWatchdog::Bite() {
    std::fputs("loomique: monkey: no frame completed for 5 s (hang)\n", stderr);
    std::_Exit(kExitHung);
}

}  // namespace autoplay
