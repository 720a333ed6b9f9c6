/*
 * Builds shapes as closures that return a signed distance, paired with a box around the covered
 * region. The factories make primitives, and the combining methods wrap copies of their operands
 * in a new closure, so the originals may be destroyed or reused. Measuring a combined shape calls
 * down through the parts it was made of, so the cost per pixel grows with each step. The box must
 * enclose the whole region, or the canvas would cut the shape off.
 */
#include "tools/paint/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace tools::paint {

namespace {

Shape::Box around(glm::vec2 centre, glm::vec2 half) { return {centre - half, centre + half}; }

Shape::Box grow(Shape::Box b, float by) { return {b.min - glm::vec2(by), b.max + glm::vec2(by)}; }

glm::vec2 turn(glm::vec2 p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 pa = p - a, ba = b - a;
    float len2 = glm::dot(ba, ba);
    // A zero-length segment has no direction, so h stays 0 and the distance is taken to a. A
    // polyline of one point relies on this to become a dot.
    float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(pa - ba * h);
}

}  // namespace

Shape Shape::circle(glm::vec2 centre, float radius) {
    return Shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; }, around(centre, glm::vec2(radius)));
}

Shape Shape::ellipse(glm::vec2 centre, glm::vec2 radii) {
    return Shape(
        [=](glm::vec2 p) {
            glm::vec2 q = p - centre;
            float k0 = glm::length(q / radii);
            float k1 = glm::length(q / (radii * radii));
            // At the exact centre k0 and k1 are both 0, so the depth is returned directly instead
            // of dividing.
            if (k1 <= 0) return -std::min(radii.x, radii.y);
            // An estimate that is exactly 0 on the edge. With radii (14, 34) and q = (28, 0), k0
            // is 2 and k1 is 1/7, which gives 14.
            return k0 * (k0 - 1.0f) / k1;
        },
        around(centre, radii));
}

Shape Shape::box(glm::vec2 centre, glm::vec2 halfSize, float corner, float angle) {
    corner = std::min({corner, halfSize.x, halfSize.y});
    // Half the diagonal: a turned box fits in a square of this half size at whatever angle.
    float reach = glm::length(halfSize);
    return Shape(
        [=](glm::vec2 p) {
            // The point is turned back, so the box can be measured as if upright. With half size
            // (30, 20), corner 5 and p 33 to the right of the centre, q is (8, -15) and the result
            // is 8 - 5 = 3.
            glm::vec2 q = glm::abs(turn(p - centre, -angle)) - halfSize + glm::vec2(corner);
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
        },
        angle == 0.0f ? around(centre, halfSize) : around(centre, glm::vec2(reach)));
}

Shape Shape::segment(glm::vec2 a, glm::vec2 b, float halfWidth) {
    Box bounds{glm::min(a, b) - glm::vec2(halfWidth), glm::max(a, b) + glm::vec2(halfWidth)};
    return Shape([=](glm::vec2 p) { return segmentDistance(p, a, b) - halfWidth; }, bounds);
}

Shape Shape::polyline(const std::vector<glm::vec2>& points, float halfWidth) {
    Shape out = segment(points.at(0), points.size() > 1 ? points[1] : points[0], halfWidth);
    for (size_t i = 2; i < points.size(); ++i) out = out.unite(segment(points[i - 1], points[i], halfWidth));
    return out;
}

Shape Shape::polygon(std::vector<glm::vec2> v) {
    Box bounds{v.at(0), v.at(0)};
    for (glm::vec2 c : v) bounds = {glm::min(bounds.min, c), glm::max(bounds.max, c)};
    return Shape(
        [v = std::move(v)](glm::vec2 p) {
            // Distance to the nearest edge, signed by the crossing count.
            float d = glm::dot(p - v[0], p - v[0]);
            float sign = 1.0f;
            for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                glm::vec2 e = v[j] - v[i], w = p - v[i];
                float len2 = glm::dot(e, e);
                glm::vec2 b = w - e * (len2 > 0 ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
                d = std::min(d, glm::dot(b, b));
                // The half-open test gives a corner's height to just one side, so a ray through a
                // corner is not counted twice, and level edges never flip the sign. The corners
                // may run either way round.
                bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
        },
        bounds);
}

Shape Shape::arc(glm::vec2 centre, float radius, float from, float to, float halfWidth) {
    const float tau = 2.0f * std::numbers::pi_v<float>;
    // An end before the start gives span 0, a dot at the start; more than a full turn becomes a
    // closed ring.
    float span = std::clamp(to - from, 0.0f, tau);
    glm::vec2 a = centre + radius * glm::vec2(std::cos(from), std::sin(from));
    glm::vec2 b = centre + radius * glm::vec2(std::cos(from + span), std::sin(from + span));
    return Shape(
        [=](glm::vec2 p) {
            glm::vec2 q = p - centre;
            float angle = std::atan2(q.y, q.x) - from;
            // Wrapped so that the angle counts onward from the start: with from = 1.05 pi,
            // straight up (-0.5 pi) first gives -1.55 pi, then 0.45 pi.
            angle -= tau * std::floor(angle / tau);  // [0, tau)
            if (angle <= span) return std::fabs(glm::length(q) - radius) - halfWidth;
            return std::min(glm::length(p - a), glm::length(p - b)) - halfWidth;
        },
        around(centre, glm::vec2(radius + halfWidth)));
}

Shape Shape::unite(const Shape& other) const {
    Box b{glm::min(bounds_.min, other.bounds_.min), glm::max(bounds_.max, other.bounds_.max)};
    return Shape([a = *this, o = other](glm::vec2 p) { return std::min(a.distance(p), o.distance(p)); }, b);
}

Shape Shape::subtract(const Shape& other) const {
    return Shape([a = *this, o = other](glm::vec2 p) { return std::max(a.distance(p), -o.distance(p)); }, bounds_);
}

Shape Shape::intersect(const Shape& other) const {
    Box b{glm::max(bounds_.min, other.bounds_.min), glm::min(bounds_.max, other.bounds_.max)};
    // Boxes that do not overlap would leave max below min: 0 to 10 with 20 to 30 gives min 20 and
    // max 10, so max is raised to 20.
    b.max = glm::max(b.max, b.min);
    return Shape([a = *this, o = other](glm::vec2 p) { return std::max(a.distance(p), o.distance(p)); }, b);
}

Shape Shape::outline(float halfWidth) const {
    return Shape([a = *this, halfWidth](glm::vec2 p) { return std::fabs(a.distance(p)) - halfWidth; },
                 grow(bounds_, halfWidth));
}

Shape Shape::grown(float radius) const {
    return Shape([a = *this, radius](glm::vec2 p) { return a.distance(p) - radius; }, grow(bounds_, radius));
}

}  // namespace tools::paint
