/*
 * Turns the stored edge lengths into a Bullet shape, triangles and an inside test. Each works from
 * half extents, size times scale made positive and halved, so the sign of either does not matter.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ShapeTriangles.h"

namespace platform {

void BoxCollider::declare(ClassBuilder<BoxCollider>& c) {
    c.inherit<Collider>().field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(const vec3& size) {
    size_ = size;
    shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::buildShape(const vec3& scale, std::string& problem) {
    const vec3 half = glm::abs(size_ * scale) * 0.5f;
    // The comparison is negated so that NaN, which fails it, is refused too; the sum catches an
    // infinite extent.
    if (!(half.x > 0 && half.y > 0 && half.z > 0) || !std::isfinite(half.x + half.y + half.z)) {
        problem = "a box needs a size above zero on every axis";
        return nullptr;
    }
    return std::make_unique<btBoxShape>(bullet::toBt(half));
}

void BoxCollider::appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const {
    ShapeTriangles::box(glm::abs(size_ * scale) * 0.5f, out);
}

bool BoxCollider::containsLocalPoint(const vec3& p, const vec3& scale) const {
    const vec3 half = glm::abs(size_ * scale) * 0.5f;
    // Strict, so a point exactly on a face is outside: with half.x = 1, x = 1 fails.
    return std::abs(p.x) < half.x && std::abs(p.y) < half.y && std::abs(p.z) < half.z;
}

}  // namespace platform
