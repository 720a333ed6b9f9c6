#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

namespace platform {

// Triangles in an object's own space, split in submeshes: a mesh renderer
// draws submesh i with its material slot i. A triangle (a, b, c) faces the
// side that cross(b - a, c - a) points to (clockwise seen from the front,
// as the world's axes are left-handed); back faces are not drawn.
//
// File (JSON under assets/meshes/), flat lists of numbers:
//   { "positions": [x, y, z, ...],
//     "normals":   [x, y, z, ...]   (optional: made from the faces)
//     "uvs":       [u, v, ...]      (optional; v = 0 at the picture's bottom)
//     "submeshes": [[a, b, c, ...], ...]  or  "triangles": [a, b, c, ...] }
class Mesh {
public:
    // Over this many vertices a file is refused.
    static constexpr size_t maxVertices = 1u << 22;
    // ... and over this many indices, or submeshes (one per material slot).
    static constexpr size_t maxIndices = 3 * maxVertices;
    static constexpr size_t maxSubmeshes = 256;

    std::string name;
    std::vector<vec3> positions;
    std::vector<vec3> normals;
    std::vector<vec2> uvs;
    std::vector<std::vector<std::uint32_t>> submeshes;

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const;
    // Smooth normals from the faces around each vertex.
    void computeNormals();
    // Recomputes the box around the positions; call after changing them.
    void computeBounds();
    vec3 boundsMin() const { return boundsMin_; }
    vec3 boundsMax() const { return boundsMax_; }
    // Bumped by whoever changes the data, so that uploads can be redone.
    unsigned version() const { return version_; }
    void touch() { ++version_; }

    // Empty when the mesh is sound; else what is wrong.
    std::string validate() const;

    static std::shared_ptr<Mesh> load(const std::filesystem::path& file, std::string& error);
    static std::shared_ptr<Mesh> parse(const nlohmann::json& data, const std::string& file, std::string& error);

private:
    vec3 boundsMin_{0}, boundsMax_{0};
    unsigned version_ = 0;
};

}  // namespace platform
