#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ShapeKind.h"

namespace platform {

// One collider as a debug view can draw it: its layer's name and its shape
// in world space.
struct ColliderDebugShape {
    std::string layer;
    std::string object;  // the collider's object's path
    ShapeKind kind = ShapeKind::Box;
    bool trigger = false;
    bool attached = false;   // belongs to a rigid body
    glm::mat4 frame{1};      // the shape's world frame (position and rotation, no scale)
    vec3 size{0};            // box: full size; sphere: radius in x; capsule: radius, height; meshes: bounds size
    std::vector<vec3> triangles;  // world-space triangles, three points each
};

}  // namespace platform
