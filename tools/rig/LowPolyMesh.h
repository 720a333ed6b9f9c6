#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace tools::rig {

// A closed low-poly mesh built from pieces. Each piece is a loft: rings of
// `sides` corners around a line, joined side to side and capped at both ends,
// so every piece is watertight. Triangles face outward as the engine reads
// them (the front is the side cross(b - a, c - a) points to).
class LowPolyMesh {
public:
    struct Ring {
        glm::vec3 centre{0};
        float halfU = 0.05f, halfV = 0.05f;  // half extents along the piece's u and v
    };

    // Rings in order along the piece; u and v span each ring's plane. A ring
    // of no size closes the piece in a point.
    void addLoft(const std::vector<Ring>& rings, int sides, const glm::vec3& u, const glm::vec3& v,
                 float turnDegrees = 0);
    // A box from its centre and half extents.
    void addBox(const glm::vec3& centre, const glm::vec3& half);

    const std::vector<glm::vec3>& positions() const { return positions_; }
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }

    // The mesh file: positions and triangles, normals left to the loader.
    nlohmann::ordered_json toJson() const;

private:
    std::vector<glm::vec3> positions_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace tools::rig
