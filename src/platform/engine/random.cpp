/*
 * Makes repeatable random numbers from a 64-bit state: the same seed gives the same run. Both
 * ranges draw through nextBits(), and the free functions share one generator.
 */
#include "platform/random.h"

#include <cmath>

namespace platform {
namespace {

Random shared{1};

}  // namespace

// Seeding from the shared generator also moves that one on by a draw.
Random::Random() : state_(shared.next()) {}

// SplitMix64: the standard library's distributions differ between implementations.
std::uint32_t Random::nextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::next() {
    return range(0, 0x7FFFFFFF);
}

// `high` is left out: range(2, 5) has a span of 3 and steps of 0 to 2, so it gives 2, 3 or 4.
// Reversed, range(5, 2) gives 5, 4 or 3. Equal ends give `low`.
int Random::range(int low, int high) {
    // In 64 bits the difference cannot overflow, however far apart the ends are.
    const std::int64_t span = std::int64_t{high} - low;
    const auto step =
        static_cast<std::int64_t>(nextBits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float Random::range(float low, float high) {
    constexpr float kLargestDraw = 0xFFFFFF;
    // A float holds 24 bits exactly. The largest draw gives a share of 1, so `high` can come up
    // here.
    return low + (high - low) * (static_cast<float>(nextBits() >> 8) / kLargestDraw);
}

int randomInt(int low, int high) {
    return shared.range(low, high);
}

float randomFloat(float low, float high) {
    return shared.range(low, high);
}

void seedRandom(std::uint64_t seed) {
    shared = Random(seed);
}

}  // namespace platform
