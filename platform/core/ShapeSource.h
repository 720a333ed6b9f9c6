#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

// Solid geometry in the world that others may read without knowing its
// kind: colliders offer it to the navigation mesh builder.
class ShapeSource {
public:
    virtual ~ShapeSource() = default;
    // Triangles in world space, three points each, appended to `out`.
    virtual void appendWorldTriangles(std::vector<vec3>& out) const = 0;
    virtual bool isTriggerShape() const = 0;
    // True when no rigid body moves it (static scenery).
    virtual bool isStaticShape() const = 0;
};

}  // namespace platform
