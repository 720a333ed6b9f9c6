/*
 * Builds an item's mesh out of simple shapes and writes it as JSON positions and submeshes. use()
 * or slot() picks the part that receives geometry, and the shape methods append to it, so the
 * material is chosen before the shapes it covers. Boxes and lofts are made in a temporary mesh and
 * copied in with their indices shifted; bars, hoops and polylines all end up as lofts. Parts keep
 * shared corners, and it is toJson that decides, by each part's flat flag, whether faces go on
 * sharing them.
 */
#include "tools/models/ItemMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Math.h"
#include "tools/rig/Rounding.h"

namespace tools::models {

namespace {

constexpr double pi = 3.14159265358979323846;

// Two directions across a line, for the rings of a bar.
void across(const glm::vec3& along, glm::vec3& u, glm::vec3& v) {
    const glm::vec3 a = glm::normalize(along);
    // A helper parallel to the line would give a zero cross product, which can't be normalised. So
    // a line within about 26 degrees of vertical, where |a.y| reaches 0.9, takes x instead of y.
    // The line itself must not have zero length.
    const glm::vec3 helper = std::abs(a.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // For a line along +z this gives u = +x and v = +y. The second needs no normalising, being the
    // cross product of two perpendicular unit vectors.
    u = glm::normalize(glm::cross(helper, a));
    v = glm::cross(a, u);
}

}  // namespace

ItemMesh& ItemMesh::use(const std::string& material, bool flat) {
    // The material's first submesh, and its part there of the same kind.
    const auto first = std::find(materials_.begin(), materials_.end(), material);
    // When the material is new, this distance equals the current count, which is the index
    // push_back is about to give it. It is computed first because push_back invalidates the
    // iterator.
    const int submesh = static_cast<int>(first - materials_.begin());
    if (first == materials_.end()) materials_.push_back(material);
    // Flat and smooth shapes of one material share a submesh but live in separate parts, since
    // toJson writes them differently.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].submesh == submesh && parts_[i].flat == flat) {
            current_ = static_cast<int>(i);
            return *this;
        }
    parts_.push_back({material, flat, submesh, {}, {}});
    current_ = static_cast<int>(parts_.size()) - 1;
    return *this;
}

// Opens a new submesh even if the material already has one. use() finds only the first submesh of
// a name, so after slot("a") on top of an earlier "a", use("a") goes back to the earlier one.
ItemMesh& ItemMesh::slot(const std::string& material, bool flat) {
    materials_.push_back(material);
    parts_.push_back({material, flat, static_cast<int>(materials_.size()) - 1, {}, {}});
    current_ = static_cast<int>(parts_.size()) - 1;
    return *this;
}

ItemMesh::Part& ItemMesh::current() {
    // Lets shapes be added before any material is chosen. The returned reference lasts only until
    // the next use() or slot(), which may move the parts.
    if (current_ < 0) use("default");
    return parts_[static_cast<size_t>(current_)];
}

ItemMesh& ItemMesh::box(const glm::vec3& centre, const glm::vec3& half, const glm::vec3& turn) {
    rig::LowPolyMesh piece;
    // Built around the origin so that the turn is about the box's own centre; the move to its
    // place comes after.
    piece.addBox(glm::vec3(0), half);
    const glm::quat q = platform::math::fromEuler(turn);
    Part& part = current();
    // The piece numbers its corners from 0, so its indices are shifted by the corners already in
    // the part: with 24 there, index 3 becomes 27. It has to be read before the new corners go in.
    const auto base = static_cast<std::uint32_t>(part.positions.size());
    for (const glm::vec3& p : piece.positions()) part.positions.push_back(centre + q * p);
    for (std::uint32_t i : piece.triangles()) part.triangles.push_back(base + i);
    return *this;
}

ItemMesh& ItemMesh::loft(const std::vector<Ring>& rings, int sides, const glm::vec3& u, const glm::vec3& v, float turn) {
    rig::LowPolyMesh piece;
    piece.addLoft(rings, sides, u, v, turn);
    Part& part = current();
    const auto base = static_cast<std::uint32_t>(part.positions.size());
    part.positions.insert(part.positions.end(), piece.positions().begin(), piece.positions().end());
    for (std::uint32_t i : piece.triangles()) part.triangles.push_back(base + i);
    return *this;
}

ItemMesh& ItemMesh::bar(const glm::vec3& from, const glm::vec3& to, float radius, int sides, float radiusAtEnd) {
    glm::vec3 u, v;
    across(to - from, u, v);
    // A negative end radius means the same as at the start; 0 is kept and tapers the bar to a
    // point.
    const float end = radiusAtEnd < 0 ? radius : radiusAtEnd;
    return loft({{from, radius, radius}, {to, end, end}}, sides, u, v);
}

// The ring is round only if u and v are perpendicular unit vectors. With 4 segments, the first bar
// runs from u to v, a quarter turn. The thickness is used as each bar's radius.
ItemMesh& ItemMesh::hoop(const glm::vec3& centre, const glm::vec3& u, const glm::vec3& v, float radius, float thickness,
                         int segments) {
    // Each segment reaches a little past its corners so that neighbours
    // overlap instead of meeting face to face.
    for (int k = 0; k < segments; ++k) {
        const double a0 = 2 * pi * k / segments, a1 = 2 * pi * (k + 1) / segments;
        const glm::vec3 p0 = centre + radius * (static_cast<float>(std::cos(a0)) * u + static_cast<float>(std::sin(a0)) * v);
        const glm::vec3 p1 = centre + radius * (static_cast<float>(std::cos(a1)) * u + static_cast<float>(std::sin(a1)) * v);
        const glm::vec3 d = glm::normalize(p1 - p0) * thickness * 0.45f;
        bar(p0 - d, p1 + d, thickness, 6);
    }
    return *this;
}

ItemMesh& ItemMesh::polyline(const std::vector<glm::vec3>& points, float radius, int sides) {
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const glm::vec3 d = glm::normalize(points[i + 1] - points[i]) * radius * 0.45f;
        // Only the inner joints are lengthened; the two outer ends stay exactly on their points.
        // With three points, the first bar is extended at its end and the second at its start.
        // Neighbouring points must differ, or there is no direction to normalise.
        bar(points[i] - (i > 0 ? d : glm::vec3(0)), points[i + 1] + (i + 2 < points.size() ? d : glm::vec3(0)), radius, sides);
    }
    return *this;
}

// Moves every part, not just the current one; shapes added later are not shifted.
void ItemMesh::translate(const glm::vec3& offset) {
    for (Part& p : parts_)
        for (glm::vec3& q : p.positions) q += offset;
}

std::vector<glm::vec3> ItemMesh::corners() const {
    std::vector<glm::vec3> out;
    for (const Part& p : parts_) out.insert(out.end(), p.positions.begin(), p.positions.end());
    return out;
}

glm::vec3 ItemMesh::min() const {
    glm::vec3 m(0);
    bool first = true;
    for (const glm::vec3& p : corners()) {
        // The first corner replaces the starting zero, which would otherwise pull the box to the
        // origin: a mesh lying between x = 1 and 2 would report 0. An empty mesh gives the origin.
        m = first ? p : glm::min(m, p);
        first = false;
    }
    return m;
}

glm::vec3 ItemMesh::max() const {
    glm::vec3 m(0);
    bool first = true;
    for (const glm::vec3& p : corners()) {
        m = first ? p : glm::max(m, p);
        first = false;
    }
    return m;
}

nlohmann::ordered_json ItemMesh::toJson() const {
    nlohmann::ordered_json positions = nlohmann::ordered_json::array();
    std::uint32_t count = 0;
    // Adds one corner as three numbers and returns its index, so corner n starts at 3n in the
    // list.
    auto put = [&](const glm::vec3& p) {
        for (int i = 0; i < 3; ++i) positions.push_back(rig::Rounding::metres(p[i]));
        return count++;
    };
    nlohmann::ordered_json submeshes = nlohmann::ordered_json::array();
    // Every material gets a list, even an empty one, so a submesh's place always matches its
    // material's index.
    for (size_t submesh = 0; submesh < materials_.size(); ++submesh) {
        nlohmann::ordered_json triangles = nlohmann::ordered_json::array();
        for (const Part& part : parts_) {
            if (part.submesh != static_cast<int>(submesh)) continue;
            // Two triangles sharing an edge have 4 corners and 6 indices: a flat part writes 6
            // corners, a smooth one writes 4 and reuses two.
            if (part.flat) {
                // Corners of their own on every face: the loader's normals stay flat.
                for (std::uint32_t i : part.triangles) triangles.push_back(put(part.positions[i]));
            } else {
                // Taken before the corners are written, since put() advances the count.
                const std::uint32_t base = count;
                for (const glm::vec3& p : part.positions) put(p);
                for (std::uint32_t i : part.triangles) triangles.push_back(base + i);
            }
        }
        submeshes.push_back(std::move(triangles));
    }
    nlohmann::ordered_json out;
    out["positions"] = std::move(positions);
    out["submeshes"] = std::move(submeshes);
    return out;
}

}  // namespace tools::models
