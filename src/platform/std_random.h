// The desktop random source: a 64-bit Mersenne Twister, seedable for reproducible runs.
#pragma once
#include <random>

#include "platform/random.h"

namespace platform {

class StdRandom final : public Random {
  public:
    // Seeded from the system's entropy.
    StdRandom();
    explicit StdRandom(std::uint64_t seed) : engine_(seed) {}

    void Seed(std::uint64_t seed) override { engine_.seed(seed); }
    int Range(int min, int maxExclusive) override;
    float Range(float min, float max) override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace platform
