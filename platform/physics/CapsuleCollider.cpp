/*
 * Derives a capsule's scaled radius and full height in one place and feeds them to the Bullet
 * shape, the triangles, the debug size and the inside test, so that all of these agree. The
 * setters store a field and then have the base place the shape anew.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/ShapeTriangles.h"

namespace platform {

void CapsuleCollider::declare(ClassBuilder<CapsuleCollider>& c) {
    c.inherit<Collider>()
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(Direction direction) {
    direction_ = direction;
    shapeChanged();
}

// Expects a scale without negative parts, since a negative one would lose to the zero that across
// starts from. Example along Y with radius 0.5, height 2 and scale (1, 3, 2): across is 2, so the
// radius is 1 and the height is 6.
void CapsuleCollider::dimensions(const vec3& scale, float& radius, float& height) const {
    // The enum values double as vector indexes, so they must stay 0, 1 and 2.
    const int axis = static_cast<int>(direction_);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    radius = std::abs(radius_) * across;
    // A capsule is never shorter than its two caps.
    height = std::max(std::abs(height_) * scale[axis], 2 * radius);
}

float CapsuleCollider::worldRadius() const {
    float r, h;
    dimensions(glm::abs(transform().lossyScale()), r, h);
    return r;
}

float CapsuleCollider::worldHeight() const {
    float r, h;
    dimensions(glm::abs(transform().lossyScale()), r, h);
    return h;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::buildShape(const vec3& scale, std::string& problem) {
    float r, h;
    dimensions(scale, r, h);
    // A NaN radius fails the comparison, and the sum catches an infinite or NaN height. Height
    // needs no lower check because dimensions already keeps it at two radii or more.
    if (!(r > 0) || !std::isfinite(r + h)) {
        problem = "a capsule needs a radius above zero";
        return nullptr;
    }
    switch (direction_) {
        // Bullet wants only the length between the cap centres: height 6 with radius 1 leaves 4.
        case Direction::X: return std::make_unique<btCapsuleShapeX>(r, h - 2 * r);
        case Direction::Z: return std::make_unique<btCapsuleShapeZ>(r, h - 2 * r);
        case Direction::Y: break;
    }
    return std::make_unique<btCapsuleShape>(r, h - 2 * r);
}

void CapsuleCollider::appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const {
    float r, h;
    dimensions(scale, r, h);
    ShapeTriangles::capsule(r, h, static_cast<int>(direction_), out);
}

vec3 CapsuleCollider::debugSize(const vec3& scale) const {
    float r, h;
    dimensions(scale, r, h);
    return vec3(r, h, 0);
}

bool CapsuleCollider::containsLocalPoint(const vec3& p, const vec3& scale) const {
    float r, h;
    dimensions(scale, r, h);
    const int axis = static_cast<int>(direction_);
    // Half the segment between the cap centres. It cannot be negative, which std::clamp relies on;
    // a height of exactly two radii gives 0 and the test becomes that of a sphere.
    const float half = h / 2 - r;
    vec3 nearest(0);
    nearest[axis] = std::clamp(p[axis], -half, half);
    const vec3 d = p - nearest;
    // Squared distances avoid a root; a point on the surface counts as outside.
    return glm::dot(d, d) < r * r;
}

}  // namespace platform
