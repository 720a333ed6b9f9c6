/*
 * Draws numbers from one seeded engine, so the results depend on the seed and on the order of
 * calls. An empty integer range returns without drawing.
 */
#include "platform/core/Random.h"

namespace platform {

int Random::range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<std::int64_t> d(a, static_cast<std::int64_t>(b) - 1);
    return static_cast<int>(d(engine_));
}

float Random::value() {
    // 24 bits over [0, 2^24 - 1] divided by 2^24 - 1 reaches both 0 and 1.
    constexpr std::uint64_t top = (1u << 24) - 1;
    // The shift keeps the top 24 of the 64 bits, as many as a float holds exactly.
    return static_cast<float>(engine_() >> 40) / static_cast<float>(top);
}

float Random::range(float a, float b) { return a + (b - a) * value(); }

}  // namespace platform
