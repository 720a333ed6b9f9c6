/*
 * Box variant of Collider: the setter has the base place the shape anew, and the protected
 * overrides give the base geometry for whatever scale it passes in.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A box of `size` (full edge lengths, before the object's scale).
class BoxCollider : public Collider {
public:
    static void declare(ClassBuilder<BoxCollider>& c);

    ShapeKind kind() const override { return ShapeKind::Box; }
    const vec3& size() const { return size_; }
    void setSize(const vec3& size);

protected:
    std::unique_ptr<btCollisionShape> buildShape(const vec3& scale, std::string& problem) override;
    void appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const override;
    // Full edge lengths, unlike the half extents Bullet takes: size 1 at scale 2 gives 2.
    vec3 debugSize(const vec3& scale) const override { return size_ * scale; }
    bool containsLocalPoint(const vec3& point, const vec3& scale) const override;

private:
    vec3 size_{1};
};

}  // namespace platform
