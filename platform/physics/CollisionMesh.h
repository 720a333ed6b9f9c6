#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace platform {

// Triangles for a mesh collider, read from a file under assets/meshes/:
//
//   { "vertices": [[x, y, z], ...], "triangles": [i0, i1, i2, ...] }
//
// Three indices per triangle, counter-clockwise seen from outside.
class CollisionMesh {
public:
    std::vector<vec3> vertices;
    std::vector<int> triangles;

    // Nothing when the data is not a valid mesh; `error` says why.
    static std::shared_ptr<CollisionMesh> parse(const nlohmann::json& data, std::string& error);
    static std::shared_ptr<CollisionMesh> load(const std::filesystem::path& file, std::string& error);

    // Empty when the mesh can be used; otherwise what is wrong with it.
    std::string problem() const;
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

}  // namespace platform
