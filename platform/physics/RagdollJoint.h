#pragma once

#include <memory>

#include <LinearMath/btTransform.h>

#include "platform/physics/Joint.h"

class btRigidBody;
class btTypedConstraint;

namespace platform {

// A Bullet constraint between two bodies, for ragdolls. Its frame on each
// body is fixed the first time it links, from the poses then: the anchor,
// with `axis` (own local space) as the joint's main axis. The linked bodies
// do not collide with each other.
class RagdollJoint : public Joint {
public:
    RagdollJoint();
    ~RagdollJoint() override;
    static void declare(ClassBuilder<RagdollJoint>& c);

    const vec3& axis() const { return axis_; }
    void setAxis(const vec3& axis);

    vec3 connectedWorldAnchor() const override;

protected:
    // Which column of the joint's frame is its main axis (0 x, 2 z).
    virtual int axisColumn() const = 0;
    virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& own, btRigidBody* connected,
                                                              const btTransform& ownFrame,
                                                              const btTransform& connectedFrame) = 0;
    void link(PhysicsWorld& world) override;
    void unlink(PhysicsWorld& world) override;

    vec3 axis_{1, 0, 0};

private:
    std::unique_ptr<btTypedConstraint> constraint_;
    bool framed_ = false;
    btTransform ownFrame_, connectedFrame_;
    // What the frames were made for.
    Ref<RigidBody> framedConnected_;
    vec3 framedAnchor_{0};
};

}  // namespace platform
