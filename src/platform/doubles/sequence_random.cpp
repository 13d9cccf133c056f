// Scripted random numbers.
#include "platform/doubles/sequence_random.h"

#include <algorithm>

namespace platform {

// Answers int and float requests from separate queues, noting the asked bounds before a queued
// value or the seeded generator replies.
int SequenceRandom::Range(int min, int maxExclusive) {
    intCalls_.push_back({min, maxExclusive});
    if (ints_.empty()) return fallback_.Range(min, maxExclusive);
    const int value = ints_.front();
    ints_.pop_front();
    // An empty range gives min; otherwise a queued 9 for [0, 5) becomes 4.
    return maxExclusive <= min ? min : std::clamp(value, min, maxExclusive - 1);
}

float SequenceRandom::Range(float min, float max) {
    floatCalls_.push_back({min, max});
    if (floats_.empty()) return fallback_.Range(min, max);
    const float value = floats_.front();
    floats_.pop_front();
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace platform
