// Integer ranges exclude the top, float ranges include both ends.
#include "platform/std_random.h"

#include <algorithm>

namespace platform {

StdRandom::StdRandom() : engine_(std::random_device{}()) {}

int StdRandom::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float StdRandom::Range(float min, float max) {
    // uniform_real_distribution never returns its top, so draw one of 2^24 + 1 evenly spaced steps.
    constexpr std::uint64_t kSteps = std::uint64_t{1} << 24;
    const std::uint64_t step = std::uniform_int_distribution<std::uint64_t>(0, kSteps)(engine_);
    if (step == kSteps) return max;
    const float t = static_cast<float>(step) / static_cast<float>(kSteps);
    const float value = min + (max - min) * t;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace platform
