// The seconds an outside SDK's own timers count in. A network SDK counts real time; a game that
// steps its own time (fixed frame times, faster or slower than real) hands its time over instead,
// so a video lasts as long in play as it says.
#pragma once
#include <atomic>
#include <chrono>

namespace platform {

class SdkTime {
  public:
    virtual ~SdkTime() = default;
    // Never goes backwards; read from the SDK's own thread.
    virtual double Seconds() const = 0;
    // The longest real time a thread waiting for `ahead` more seconds may sleep before it reads
    // Seconds() again.
    virtual std::chrono::nanoseconds LongestSleep(double ahead) const = 0;
};

// Real time since construction.
class WallSdkTime final : public SdkTime {
  public:
    double Seconds() const override;
    std::chrono::nanoseconds LongestSleep(double ahead) const override;

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Time published by the frame loop once a tick; waiters look again every millisecond, since
// nobody can say how much real time the next frames take.
class SteppedSdkTime final : public SdkTime {
  public:
    static constexpr std::chrono::milliseconds kPollInterval{1};

    double Seconds() const override { return seconds_.load(std::memory_order_acquire); }
    std::chrono::nanoseconds LongestSleep(double ahead) const override;
    // Called by the frame loop (one writer); an earlier time than the last one is ignored.
    void Set(double seconds);

  private:
    std::atomic<double> seconds_{0.0};
};

}  // namespace platform
