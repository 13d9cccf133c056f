// Test double: random numbers the test chooses. Queued values come out first (each kept inside
// the asked range); when the queue is empty a seeded generator with the real conventions answers.
#pragma once
#include <deque>
#include <vector>

#include "platform/std_random.h"

namespace platform {

class SequenceRandom final : public Random {
  public:
    struct IntCall {
        int min, maxExclusive;
    };
    struct FloatCall {
        float min, max;
    };

    explicit SequenceRandom(std::uint64_t seed = 1) : fallback_(seed) {}

    void Seed(std::uint64_t seed) override { fallback_.Seed(seed); }
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;

    void QueueInt(int value) { ints_.push_back(value); }
    void QueueFloat(float value) { floats_.push_back(value); }
    const std::vector<IntCall>& IntCalls() const { return intCalls_; }
    const std::vector<FloatCall>& FloatCalls() const { return floatCalls_; }

  private:
    StdRandom fallback_;
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::vector<IntCall> intCalls_;
    std::vector<FloatCall> floatCalls_;
};

}  // namespace platform
