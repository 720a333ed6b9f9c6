/*
 * Declares a collider whose whole shape is one stored radius, which the overridden hooks turn into
 * a Bullet shape, triangles, a debug size and an inside test for a given scale.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A sphere; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
public:
    static void declare(ClassBuilder<SphereCollider>& c);

    ShapeKind kind() const override { return ShapeKind::Sphere; }
    float radius() const { return radius_; }
    void setRadius(float radius);
    float worldRadius() const;

protected:
    std::unique_ptr<btCollisionShape> buildShape(const vec3& scale, std::string& problem) override;
    void appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const override;
    vec3 debugSize(const vec3& scale) const override;
    bool containsLocalPoint(const vec3& point, const vec3& scale) const override;

private:
    float scaled(const vec3& scale) const;
    // Before scaling; its sign is ignored, so the default is a sphere one unit across.
    float radius_ = 0.5f;
};

}  // namespace platform
