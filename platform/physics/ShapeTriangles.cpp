/*
 * Builds the outer surfaces of boxes, spheres and capsules as plain lists of points, three per
 * triangle, appended to whatever the caller's vector already holds. Spheres and capsules share one
 * routine that stacks rings of points along y and joins neighbouring rows; a sphere is a capsule
 * without a cylinder. Other capsule axes are reached by turning the finished points.
 */
#include "platform/physics/ShapeTriangles.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Together these give 8 rows of 12 points, or 192 triangles for each sphere or capsule. The points
// lie on the true surface, so the flat faces cut slightly inside it.
constexpr int segments = 12;  // around the axis
constexpr int rings = 4;      // per half sphere
constexpr float pi = 3.14159265358979f;

// A capsule along y: a cylinder of half length `half` with half spheres on it.
void yCapsule(float radius, float half, std::vector<vec3>& out) {
    // Rows of points from the bottom pole to the top pole.
    std::vector<std::vector<vec3>> rows;
    auto ring = [&](float y, float r) {
        std::vector<vec3> row;
        for (int s = 0; s < segments; ++s) {
            const float a = 2 * pi * static_cast<float>(s) / segments;
            row.emplace_back(r * std::cos(a), y, r * std::sin(a));
        }
        rows.push_back(std::move(row));
    };
    // The angles run 67.5, 45, 22.5 and 0 degrees; the poles are left to the fans below. Both half
    // spheres include their equator, so the band between those two rows is the cylinder wall,
    // which has no height for a sphere.
    for (int i = 1; i <= rings; ++i) {
        const float t = pi / 2 * static_cast<float>(rings - i) / rings;  // from near the pole to the equator
        ring(-half - radius * std::sin(t), radius * std::cos(t));
    }
    for (int i = 0; i < rings; ++i) {
        const float t = pi / 2 * static_cast<float>(i) / rings;
        ring(half + radius * std::sin(t), radius * std::cos(t));
    }
    const vec3 bottom(0, -half - radius, 0), top(0, half + radius, 0);
    for (int s = 0; s < segments; ++s) {
        const int n = (s + 1) % segments;
        out.insert(out.end(), {bottom, rows.front()[static_cast<size_t>(s)], rows.front()[static_cast<size_t>(n)]});
        // The order around the ring is reversed against the bottom fan, so that this one faces up
        // instead of down.
        out.insert(out.end(), {top, rows.back()[static_cast<size_t>(n)], rows.back()[static_cast<size_t>(s)]});
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            // The modulo joins the last segment back to the first.
            const auto a = static_cast<size_t>(s), b = static_cast<size_t>((s + 1) % segments);
            out.insert(out.end(), {rows[r][a], rows[r + 1][a], rows[r + 1][b]});
            out.insert(out.end(), {rows[r][a], rows[r + 1][b], rows[r][b]});
        }
}
}  // namespace

void ShapeTriangles::box(const vec3& h, std::vector<vec3>& out) {
    const vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Corners run counter-clockwise as seen from outside, so both triangles of each face point
    // outward.
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 4, 7, 3}, {1, 2, 6, 5}, {0, 1, 5, 4}, {3, 7, 6, 2}};
    for (auto& f : faces) {
        out.insert(out.end(), {c[f[0]], c[f[1]], c[f[2]]});
        out.insert(out.end(), {c[f[0]], c[f[2]], c[f[3]]});
    }
}

void ShapeTriangles::sphere(float radius, std::vector<vec3>& out) { yCapsule(radius, 0, out); }

void ShapeTriangles::capsule(float radius, float height, int axis, std::vector<vec3>& out) {
    const size_t first = out.size();
    // The caps take one radius at each end: height 2 and radius 0.5 leave a half length of 0.5. A
    // height below the diameter gives a plain sphere.
    yCapsule(radius, std::max(0.0f, height / 2 - radius), out);
    if (axis == 1) return;
    // Starts at the first new point, leaving earlier shapes in the vector unturned. One coordinate
    // is negated because a bare swap of two would mirror the shape and turn its faces inward.
    for (size_t i = first; i < out.size(); ++i) {
        vec3& p = out[i];
        // Turn the y axis onto the requested one, keeping the winding.
        if (axis == 0) p = vec3(p.y, -p.x, p.z);
        else p = vec3(p.x, -p.z, p.y);
    }
}

}  // namespace platform
