#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Mesh.h"

namespace platform {

// The built-in meshes that scene data names instead of a file:
//   "box"      1 x 1 x 1, centred
//   "sphere"   diameter 1
//   "capsule"  height 2, radius 0.5, along Y
//   "cylinder" height 2, radius 0.5, along Y
//   "plane"    10 x 10 in X and Z, facing up
//   "quad"     1 x 1 in X and Y, facing -Z
class MeshPrimitives {
public:
    static const std::vector<std::string_view>& names();
    static bool isPrimitive(std::string_view name);
    // Null for a name that is not a primitive.
    static std::shared_ptr<Mesh> make(std::string_view name);
};

}  // namespace platform
