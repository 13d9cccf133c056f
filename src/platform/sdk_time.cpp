// Wall and stepped time for the SDKs' timers.
#include "platform/sdk_time.h"

#include <algorithm>

namespace platform {
namespace {

// Caps the sleep at an hour so the conversion to clock ticks cannot overflow.
std::chrono::nanoseconds SecondsToSleep(double seconds) {
    seconds = std::clamp(seconds, 0.0, 3600.0);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(seconds));
}

}  // namespace

double WallSdkTime::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

std::chrono::nanoseconds WallSdkTime::LongestSleep(double ahead) const {
    return SecondsToSleep(ahead);
}

std::chrono::nanoseconds SteppedSdkTime::LongestSleep(double ahead) const {
    return std::min<std::chrono::nanoseconds>(SecondsToSleep(ahead), kPollInterval);
}

void SteppedSdkTime::Set(double seconds) {
    // The frame loop is the only writer, so a plain compare before the store is enough.
    if (seconds > seconds_.load(std::memory_order_relaxed))
        seconds_.store(seconds, std::memory_order_release);
}

}  // namespace platform
