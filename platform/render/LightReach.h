#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace platform {

// An axis-aligned box in world space.
struct WorldBox {
    vec3 min{0}, max{0};
    bool overlaps(const WorldBox& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    bool contains(vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // The box around an object-space box placed by `model`.
    static WorldBox placed(const glm::mat4& model, vec3 min, vec3 max);
};

// Where a lamp's walls, floor and ceiling stop its light: the box from the
// lamp out to the nearest occluding surface along each of the six axes.
// Each side is found by a grid of parallel rays cast against the occluders'
// boxes, and the median distance is kept, so that a doorway or a stairwell
// (a few rays passing) does not open the box, and a table under the lamp
// (a few rays stopping short) does not close it. Made for rooms whose walls
// run along the axes; the box is then the room, and a surface outside it
// gets none of the lamp's light.
class LightReach {
public:
    // How far beyond an occluding plane the box reaches, so that the face
    // the light falls on is inside it and the wall's far face is not.
    static constexpr float margin = 0.1f;

    // The box a light at `position` reaches within `range`; with no
    // occluders, the cube around its range.
    static WorldBox compute(vec3 position, float range, const std::vector<WorldBox>& occluders);

    // Where a ray from `origin` along the unit `direction` first enters the
    // box, from 0 (it starts inside) up to `limit` (it misses).
    static float entry(const WorldBox& box, vec3 origin, vec3 direction, float limit);
};

}  // namespace platform
