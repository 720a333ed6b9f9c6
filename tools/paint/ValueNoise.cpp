/*
 * Hashes whole-number grid points to fixed values and blends smoothly between the four around a
 * point; fractal sums finer and finer layers of that.
 */
#include "tools/paint/ValueNoise.h"

#include <cmath>

namespace tools::paint {

float ValueNoise::lattice(int x, int y) const {
    std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x27d4eb2du) ^ (static_cast<std::uint32_t>(y) * 0x165667b1u);
    h ^= h >> 15;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

float ValueNoise::at(glm::vec2 p) const {
    // floor, unlike a plain cast, keeps the cells even below zero: -0.3 lies in cell -1 at 0.7.
    float fx = std::floor(p.x), fy = std::floor(p.y);
    int x = static_cast<int>(fx), y = static_cast<int>(fy);
    float tx = p.x - fx, ty = p.y - fy;
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    float a = lattice(x, y), b = lattice(x + 1, y), c = lattice(x, y + 1), d = lattice(x + 1, y + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float ValueNoise::fractal(glm::vec2 p, int octaves) const {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += at(p) * weight;
        total += weight;
        p = p * 2.0f + glm::vec2(17.31f, 9.87f);
        weight *= 0.5f;
    }
    // Dividing by the weights used keeps the result in [0, 1]; three octaves weigh 0.875. octaves
    // must be at least 1, or this is 0 / 0.
    return sum / total;
}

}  // namespace tools::paint
