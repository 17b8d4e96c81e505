#pragma once

#include <cstdint>

namespace platform {

/// A generator of its own. The same seed gives the same numbers on every machine.
class Random {
public:
    /// Seeded from the shared generator.
    Random();
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 0 up to 2^31 - 1, exclusive.
    int next();
    /// From `low` up to but excluding `high`; `low` when they are equal. With `high` below `low` it
    /// draws from `low` down to but excluding `high`.
    int range(int low, int high);
    /// From `low` to `high`, both included.
    float range(float low, float high);

private:
    std::uint32_t nextBits();
    std::uint64_t state_;
};

// The shared generator, with the ranges of Random::range.
int randomInt(int low, int high);
float randomFloat(float low, float high);
void seedRandom(std::uint64_t seed);

}  // namespace platform
