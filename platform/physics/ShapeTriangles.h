#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Triangle soups of the primitive shapes, centred on the origin, for the
// navigation builder and debug views. Three points per triangle, facing out.
class ShapeTriangles {
public:
    static void box(const vec3& halfExtents, std::vector<vec3>& out);
    static void sphere(float radius, std::vector<vec3>& out);
    // Along `axis` (0 x, 1 y, 2 z); `height` counts the caps.
    static void capsule(float radius, float height, int axis, std::vector<vec3>& out);
};

}  // namespace platform
