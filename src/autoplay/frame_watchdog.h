// Ends the process when the frame loop stops coming back: a hang would otherwise never end. It
// watches from its own thread, so it bites even while the main thread is stuck inside a frame.
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace autoplay {

class FrameWatchdog {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr auto kHangAfter = std::chrono::seconds(5);
    static constexpr int kExitHung = 1;  // as a failed plan

    // `now` is the steady clock unless a test drives the time itself.
    explicit FrameWatchdog(std::function<Clock::time_point()> now = Clock::now);
    // A frame completed.
    void Fed();

  private:
    [[noreturn]] static void Bite();
    std::function<Clock::time_point()> now_;
    std::atomic<Clock::rep> last_;
    std::jthread thread_;  // last, so it starts once the rest is there
};

}  // namespace autoplay
