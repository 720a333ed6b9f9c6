#pragma once

#include <cstdint>
#include <string_view>

namespace tools {

// A small random source of our own (splitmix64), so that a clip comes out the
// same on every run and every standard library: std distributions are not
// specified bit for bit.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    // A seed from a text, so that each clip keeps its own sequence whatever
    // clips are added before it.
    static std::uint64_t seedFor(std::string_view name, int index);

    std::uint64_t next();
    // [0, 1)
    double uniform();
    // [a, b)
    double range(double a, double b) { return a + (b - a) * uniform(); }
    // [-1, 1)
    double bipolar() { return 2.0 * uniform() - 1.0; }
    bool chance(double p) { return uniform() < p; }
    // Waiting time of a Poisson process with the given mean.
    double exponential(double mean);

private:
    std::uint64_t state_;
};

}  // namespace tools
