#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one seedable source of randomness.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }

    // a <= i <= b - 1; a when b <= a.
    int range(int a, int b);
    // Both ends included.
    float range(float a, float b);
    // [0, 1], both ends included.
    float value();

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
