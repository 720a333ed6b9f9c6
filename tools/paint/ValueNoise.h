#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace tools::paint {

// Smooth lattice noise in [0, 1] from a seed, with octaves summed for ragged
// natural edges (blood, skin). Pure arithmetic, so the same on every machine.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    float at(glm::vec2 p) const;
    // `octaves` layers, each twice as fine and half as strong.
    float fractal(glm::vec2 p, int octaves) const;

private:
    float lattice(int x, int y) const;
    std::uint32_t seed_;
};

}  // namespace tools::paint
