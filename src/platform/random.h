// Seedable random numbers with the game's range conventions.
#pragma once
#include <cstdint>

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    // Upper bound excluded; returns min when max <= min.
    virtual int Range(int min, int maxExclusive) = 0;
    // Both bounds included.
    virtual float Range(float min, float max) = 0;
};

}  // namespace platform
