/*
 * Derives one radius from the stored radius and the object's scale, and uses it alike for the
 * Bullet shape, the triangles, the debug size and the inside test, so that these agree. Changing
 * the radius reports a shape change to the base class.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/ShapeTriangles.h"

namespace platform {

void SphereCollider::declare(ClassBuilder<SphereCollider>& c) {
    c.inherit<Collider>().field("radius", &SphereCollider::radius_);
}

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

// Expects a scale without negative parts, which is why worldRadius passes absolute values. Radius
// 0.5 at scale (1, 3, 2) gives 1.5.
float SphereCollider::scaled(const vec3& scale) const {
    return std::abs(radius_) * std::max({scale.x, scale.y, scale.z});
}

float SphereCollider::worldRadius() const { return scaled(glm::abs(transform().lossyScale())); }

std::unique_ptr<btCollisionShape> SphereCollider::buildShape(const vec3& scale, std::string& problem) {
    const float r = scaled(scale);
    // The negated comparison also catches NaN.
    if (!(r > 0) || !std::isfinite(r)) {
        problem = "a sphere needs a radius above zero";
        return nullptr;
    }
    return std::make_unique<btSphereShape>(r);
}

void SphereCollider::appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const {
    ShapeTriangles::sphere(scaled(scale), out);
}

vec3 SphereCollider::debugSize(const vec3& scale) const { return vec3(scaled(scale), 0, 0); }

// The point is measured from the sphere's centre with the scale already in its lengths, since only
// the radius is scaled here. A point exactly on the surface counts as outside.
bool SphereCollider::containsLocalPoint(const vec3& p, const vec3& scale) const {
    const float r = scaled(scale);
    return glm::dot(p, p) < r * r;
}

}  // namespace platform
