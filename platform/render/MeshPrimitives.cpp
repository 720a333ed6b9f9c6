/*
 * Builds ready-made meshes in memory: a name goes in and a mesh with positions, normals, texture
 * coordinates and one submesh comes out. Shapes are put together from rectangles, discs and rings
 * around the Y axis, which append to the same vertex arrays. Vertices go in before the triangles
 * that index them. Winding is settled in one place, from the normals, so the shapes need not care
 * about corner order.
 */
#include "platform/render/MeshPrimitives.h"

#include <cmath>

namespace platform {

namespace {

constexpr float pi = 3.14159265358979f;

struct Builder {
    Mesh& mesh;

    std::uint32_t vertex(const vec3& p, const vec3& n, const vec2& uv) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(n);
        mesh.uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    }

    // Adds the triangle facing the way its vertices' normals point; a
    // degenerate one (at a pole) is left out.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh.positions;
        const vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        if (glm::length(face) < 1e-9f) return;
        // If the cross product points against the summed normals, b and c are swapped, so the
        // corners run counter-clockwise seen from the side the normals point to.
        const vec3 outward = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
        auto& s = mesh.submeshes.front();
        if (glm::dot(face, outward) >= 0) s.insert(s.end(), {a, b, c});
        else s.insert(s.end(), {a, c, b});
    }

    // A rectangle facing n, with `up` along its height.
    void rectangle(const vec3& centre, const vec3& n, const vec3& up, float halfWidth, float halfHeight) {
        const vec3 right = glm::cross(n, up);
        const auto bl = vertex(centre - right * halfWidth - up * halfHeight, n, {0, 0});
        const auto tl = vertex(centre - right * halfWidth + up * halfHeight, n, {0, 1});
        const auto tr = vertex(centre + right * halfWidth + up * halfHeight, n, {1, 1});
        const auto br = vertex(centre + right * halfWidth - up * halfHeight, n, {1, 0});
        triangle(bl, tl, tr);
        triangle(bl, tr, br);
    }

    // Rings of a surface of revolution about Y; each ring is (radius, y, normal's y part).
    void revolve(const std::vector<std::pair<vec2, vec2>>& rings, int slices) {
        // Earlier parts may already have added vertices, so indices start here. At least two rings
        // and one slice are needed, since the code divides by both counts.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (size_t i = 0; i < rings.size(); ++i) {
            const auto [shape, normal] = rings[i];
            // One vertex more than there are slices: the last sits where the first does but has u
            // = 1 instead of 0, so the texture does not run backwards across the seam.
            for (int j = 0; j <= slices; ++j) {
                const float phi = 2 * pi * static_cast<float>(j) / static_cast<float>(slices);
                const vec3 around{std::cos(phi), 0, std::sin(phi)};
                const vec3 p = around * shape.x + vec3(0, shape.y, 0);
                const vec3 n = glm::normalize(around * normal.x + vec3(0, normal.y, 0));
                vertex(p, n, {static_cast<float>(j) / static_cast<float>(slices),
                              1.0f - static_cast<float>(i) / static_cast<float>(rings.size() - 1)});
            }
        }
        const auto row = static_cast<std::uint32_t>(slices + 1);
        for (std::uint32_t i = 0; i + 1 < rings.size(); ++i)
            for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(slices); ++j) {
                // a and b lie on ring i, c and d on the next. With 24 slices a row is 25 vertices,
                // so i = 1, j = 0 and first = 0 give 25, 26, 50 and 51. At the top of a sphere a
                // and b coincide, and the second triangle is dropped.
                const std::uint32_t a = first + i * row + j, b = a + 1, c = a + row, d = c + 1;
                triangle(a, c, d);
                triangle(a, d, b);
            }
    }

    void disc(float y, float radius, const vec3& n, int slices) {
        const auto centre = vertex({0, y, 0}, n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (int j = 0; j <= slices; ++j) {
            const float phi = 2 * pi * static_cast<float>(j) / static_cast<float>(slices);
            vertex({std::cos(phi) * radius, y, std::sin(phi) * radius}, n,
                   {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        }
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(slices); ++j) triangle(centre, first + j, first + j + 1);
    }
};

std::vector<std::pair<vec2, vec2>> sphereRings(int stacks, float radius, float from, float to, float yOffset) {
    std::vector<std::pair<vec2, vec2>> rings;
    for (int i = 0; i <= stacks; ++i) {
        const float theta = from + (to - from) * static_cast<float>(i) / static_cast<float>(stacks);
        const vec2 n{std::sin(theta), std::cos(theta)};
        rings.push_back({{n.x * radius, n.y * radius + yOffset}, n});
    }
    return rings;
}

}  // namespace

// make has a branch for each name here; a name added to this list alone would pass isPrimitive and
// give a mesh without triangles.
const std::vector<std::string_view>& MeshPrimitives::names() {
    static const std::vector<std::string_view> list = {"box", "sphere", "capsule", "cylinder", "plane", "quad"};
    return list;
}

bool MeshPrimitives::isPrimitive(std::string_view name) {
    for (auto n : names())
        if (n == name) return true;
    return false;
}

std::shared_ptr<Mesh> MeshPrimitives::make(std::string_view name) {
    if (!isPrimitive(name)) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::string(name);
    // triangle writes to the first submesh, so it must exist before a shape is built.
    mesh->submeshes.emplace_back();
    Builder b{*mesh};
    const int slices = 24;
    if (name == "box") {
        const vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
        b.rectangle(x * 0.5f, x, y, 0.5f, 0.5f);
        b.rectangle(-x * 0.5f, -x, y, 0.5f, 0.5f);
        b.rectangle(y * 0.5f, y, z, 0.5f, 0.5f);
        b.rectangle(-y * 0.5f, -y, -z, 0.5f, 0.5f);
        b.rectangle(z * 0.5f, z, y, 0.5f, 0.5f);
        b.rectangle(-z * 0.5f, -z, y, 0.5f, 0.5f);
    } else if (name == "sphere") {
        b.revolve(sphereRings(16, 0.5f, 0, pi, 0), slices);
    } else if (name == "capsule") {
        auto rings = sphereRings(8, 0.5f, 0, pi / 2, 0.5f);
        auto lower = sphereRings(8, 0.5f, pi / 2, pi, -0.5f);
        // The upper half ends in a ring of radius 0.5 at y = 0.5 and the lower one starts with the
        // same ring at y = -0.5; the band between them becomes the straight side.
        rings.insert(rings.end(), lower.begin(), lower.end());
        b.revolve(rings, slices);
    } else if (name == "cylinder") {
        b.revolve({{{0.5f, 1}, {1, 0}}, {{0.5f, -1}, {1, 0}}}, slices);
        // The caps have their own vertices with vertical normals, so the rim shades as a sharp
        // edge. The side took indices 0 to 49, so this centre is 50 and its rim starts at 51.
        b.disc(1, 0.5f, {0, 1, 0}, slices);
        b.disc(-1, 0.5f, {0, -1, 0}, slices);
    } else if (name == "plane") {
        b.rectangle({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 5, 5);
    } else if (name == "quad") {
        b.rectangle({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 0.5f, 0.5f);
    }
    mesh->computeBounds();
    return mesh;
}

}  // namespace platform
