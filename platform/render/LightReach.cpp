/*
 * Finds the box a lamp lights from the boxes of the surfaces that stop it. Compute casts a grid of
 * rays each way along the three axes and lets entry measure every ray against one box at a time,
 * while placed makes world boxes out of object-space ones. No state is kept between calls.
 */
#include "platform/render/LightReach.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {
// Rays per side: a square grid of this many a row, `spread` metres apart.
constexpr int grid = 5;
constexpr float spread = 0.45f;
}  // namespace

WorldBox WorldBox::placed(const glm::mat4& model, vec3 min, vec3 max) {
    const vec3 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
    const vec3 c(model * vec4(centre, 1));
    vec3 extent(0);
    // Summing absolute axis shares fits the box around a rotated one: half sizes (1, 1, 0) turned
    // 45 degrees about Z give 0.707 + 0.707 = 1.414 in x and y.
    for (int column = 0; column < 3; ++column) extent += glm::abs(vec3(model[column])) * half[column];
    return {c - extent, c + extent};
}

float LightReach::entry(const WorldBox& box, vec3 origin, vec3 direction, float limit) {
    float near = 0, far = limit;
    for (int a = 0; a < 3; ++a) {
        // A ray parallel to these two faces never crosses them, and dividing would give infinity
        // or NaN. It misses if it starts outside them; otherwise this axis sets no bound.
        if (std::abs(direction[a]) < 1e-8f) {
            if (origin[a] < box.min[a] || origin[a] > box.max[a]) return limit;
            continue;
        }
        float t0 = (box.min[a] - origin[a]) / direction[a], t1 = (box.max[a] - origin[a]) / direction[a];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        // The stretches inside each pair of faces no longer overlap, so the ray misses.
        if (near > far) return limit;
    }
    return near;
}

WorldBox LightReach::compute(vec3 position, float range, const std::vector<WorldBox>& occluders) {
    range = std::max(range, 0.0f);
    WorldBox reach{position - vec3(range), position + vec3(range)};
    if (occluders.empty()) return reach;
    // Only what lies within range can stop the light.
    std::vector<const WorldBox*> near;
    for (const WorldBox& o : occluders)
        if (o.overlaps(reach)) near.push_back(&o);
    std::array<float, grid * grid> distances{};
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (const float sign : {-1.0f, 1.0f}) {
            vec3 direction(0);
            direction[axis] = sign;
            for (int i = 0; i < grid; ++i)
                for (int j = 0; j < grid; ++j) {
                    vec3 origin = position;
                    // Offsets run from (0 - 2) x 0.45 = -0.9 to 0.9 metres around the light.
                    origin[u] += (static_cast<float>(i) - (grid - 1) * 0.5f) * spread;
                    origin[v] += (static_cast<float>(j) - (grid - 1) * 0.5f) * spread;
                    float d = range;
                    // With d as the limit, a miss returns d and changes nothing.
                    for (const WorldBox* o : near) d = std::min(d, entry(*o, origin, direction, d));
                    distances[static_cast<size_t>(i * grid + j)] = d;
                }
            auto middle = distances.begin() + distances.size() / 2;
            // The 13th smallest of 25 is kept: 13 rays stopped at 2 and 12 passing to 10 give 2,
            // then 2.1 with the margin.
            std::nth_element(distances.begin(), middle, distances.end());
            const float side = std::min(*middle + margin, range);
            if (sign < 0) reach.min[axis] = position[axis] - side;
            else reach.max[axis] = position[axis] + side;
        }
    }
    return reach;
}

}  // namespace platform
