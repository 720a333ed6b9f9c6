#include "tools/rig/LowPolyMesh.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "tools/rig/Rounding.h"

namespace tools::rig {

namespace {
constexpr double pi = 3.14159265358979323846;
}

void LowPolyMesh::addLoft(const std::vector<Ring>& rings, int sides, const glm::vec3& u, const glm::vec3& v,
                          float turnDegrees) {
    if (rings.size() < 2 || sides < 3) return;
    const size_t pieceTriangles = triangles_.size();
    const double turn = turnDegrees * pi / 180.0;
    auto isPoint = [](const Ring& r) { return r.halfU <= 0 && r.halfV <= 0; };
    // Side corners, ring after ring; a ring of no size is one corner. The caps
    // get corners of their own so that the loader's smooth normals keep the
    // rims sharp.
    std::vector<size_t> ringStart;
    for (const Ring& r : rings) {
        ringStart.push_back(positions_.size());
        const int corners = isPoint(r) ? 1 : sides;
        for (int k = 0; k < corners; ++k) {
            const double a = turn + 2 * pi * k / sides;
            positions_.push_back(r.centre + static_cast<float>(std::cos(a)) * r.halfU * u +
                                 static_cast<float>(std::sin(a)) * r.halfV * v);
        }
    }
    auto corner = [&](size_t ring, int k) {
        if (isPoint(rings[ring])) return static_cast<std::uint32_t>(ringStart[ring]);
        return static_cast<std::uint32_t>(ringStart[ring] + static_cast<size_t>((k + sides) % sides));
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (int k = 0; k < sides; ++k) {
            const std::uint32_t a = corner(i, k), b = corner(i, k + 1), c = corner(i + 1, k + 1), d = corner(i + 1, k);
            // Next to a point one of the two triangles has no area.
            if (!isPoint(rings[i])) triangles_.insert(triangles_.end(), {a, b, c});
            if (!isPoint(rings[i + 1])) triangles_.insert(triangles_.end(), {a, c, d});
        }
    for (size_t end : {size_t{0}, rings.size() - 1}) {
        if (isPoint(rings[end])) continue;
        const std::uint32_t centre = static_cast<std::uint32_t>(positions_.size());
        positions_.push_back(rings[end].centre);
        const std::uint32_t rim = static_cast<std::uint32_t>(positions_.size());
        for (int k = 0; k < sides; ++k) positions_.push_back(positions_[corner(end, k)]);
        for (int k = 0; k < sides; ++k) {
            const std::uint32_t a = rim + static_cast<std::uint32_t>(k);
            const std::uint32_t b = rim + static_cast<std::uint32_t>((k + 1) % sides);
            if (end == 0) triangles_.insert(triangles_.end(), {centre, b, a});
            else triangles_.insert(triangles_.end(), {centre, a, b});
        }
    }
    // Which way the corners turn depends on u, v and the rings' order: the
    // piece's signed volume tells, and a negative one turns every triangle.
    double volume = 0;
    for (size_t t = pieceTriangles; t + 2 < triangles_.size(); t += 3) {
        const glm::dvec3 a = positions_[triangles_[t]], b = positions_[triangles_[t + 1]], c = positions_[triangles_[t + 2]];
        volume += glm::dot(a, glm::cross(b, c));
    }
    if (volume < 0)
        for (size_t t = pieceTriangles; t + 2 < triangles_.size(); t += 3) std::swap(triangles_[t + 1], triangles_[t + 2]);
}

void LowPolyMesh::addBox(const glm::vec3& centre, const glm::vec3& half) {
    // A four-sided loft turned by 45 degrees is a box whose corners sit at
    // the half extents times the square root of two: scale them back.
    const float s = static_cast<float>(std::sqrt(2.0));
    addLoft({{centre - glm::vec3(0, half.y, 0), half.x * s, half.z * s}, {centre + glm::vec3(0, half.y, 0), half.x * s, half.z * s}},
            4, {1, 0, 0}, {0, 0, 1}, 45);
}

nlohmann::ordered_json LowPolyMesh::toJson() const {
    nlohmann::ordered_json positions = nlohmann::ordered_json::array();
    for (const glm::vec3& p : positions_)
        for (int i = 0; i < 3; ++i) positions.push_back(Rounding::metres(p[i]));
    nlohmann::ordered_json triangles = nlohmann::ordered_json::array();
    for (std::uint32_t i : triangles_) triangles.push_back(i);
    nlohmann::ordered_json out;
    out["positions"] = std::move(positions);
    out["triangles"] = std::move(triangles);
    return out;
}

}  // namespace tools::rig
