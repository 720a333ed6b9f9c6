#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

namespace tools::paint {

// A filled region given by its signed distance (negative inside, in pixels),
// which is what lets the canvas anti-alias its edge exactly: a pixel whose
// centre lies half a pixel inside is fully covered. Shapes combine by the
// usual distance algebra; combined distances stay exact enough at edges.
class Shape {
public:
    struct Box {
        glm::vec2 min{0.0f}, max{0.0f};
    };
    using Distance = std::function<float(glm::vec2)>;

    Shape(Distance distance, Box bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float distance(glm::vec2 p) const { return distance_(p); }
    // No point outside these bounds is covered.
    const Box& bounds() const { return bounds_; }

    static Shape circle(glm::vec2 centre, float radius);
    static Shape ellipse(glm::vec2 centre, glm::vec2 radii);
    // A rectangle with rounded corners, turned by `angle` radians about its centre.
    static Shape box(glm::vec2 centre, glm::vec2 halfSize, float corner = 0.0f, float angle = 0.0f);
    // A straight stroke with round ends.
    static Shape segment(glm::vec2 a, glm::vec2 b, float halfWidth);
    // Strokes joined with round joins.
    static Shape polyline(const std::vector<glm::vec2>& points, float halfWidth);
    // Any simple polygon, given by its corners in order.
    static Shape polygon(std::vector<glm::vec2> corners);
    // A stroke along a circle from angle `from` to `to` (radians, increasing;
    // y points down, so increasing angles turn clockwise on screen).
    static Shape arc(glm::vec2 centre, float radius, float from, float to, float halfWidth);

    Shape unite(const Shape& other) const;
    Shape subtract(const Shape& other) const;
    Shape intersect(const Shape& other) const;
    // The band of `halfWidth` either side of the edge.
    Shape outline(float halfWidth) const;
    // Grown outwards by `radius` (rounds convex corners).
    Shape grown(float radius) const;

private:
    Distance distance_;
    Box bounds_;
};

}  // namespace tools::paint
