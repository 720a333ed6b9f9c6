#include "tools/common/SeededRandom.h"

#include <cmath>

namespace tools {

std::uint64_t SeededRandom::seedFor(std::string_view name, int index) {
    // FNV-1a over the name, then the index folded in.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    h ^= static_cast<std::uint64_t>(index) + 0x9E3779B97F4A7C15ull;
    h *= 1099511628211ull;
    return h;
}

std::uint64_t SeededRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SeededRandom::uniform() {
    // 53 random bits make every double in [0, 1) on the 2^-53 grid.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

double SeededRandom::exponential(double mean) {
    return -mean * std::log(1.0 - uniform());
}

}  // namespace tools
