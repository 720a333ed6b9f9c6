#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule along one of its object's axes; `height` counts both caps.
// The scale along the axis stretches the height, the larger of the other
// two the radius.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X = 0, Y = 1, Z = 2 };
    static void declare(ClassBuilder<CapsuleCollider>& c);

    ShapeKind kind() const override { return ShapeKind::Capsule; }
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction);
    // Radius and height in world units.
    float worldRadius() const;
    float worldHeight() const;

protected:
    std::unique_ptr<btCollisionShape> buildShape(const vec3& scale, std::string& problem) override;
    void appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const override;
    vec3 debugSize(const vec3& scale) const override;
    bool containsLocalPoint(const vec3& point, const vec3& scale) const override;

private:
    void dimensions(const vec3& scale, float& radius, float& height) const;

    float radius_ = 0.5f;
    float height_ = 2;
    Direction direction_ = Direction::Y;
};

}  // namespace platform
