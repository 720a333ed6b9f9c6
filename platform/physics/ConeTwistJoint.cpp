/*
 * Builds Bullet's cone-twist constraint from the joint's frames and applies the limits, which are
 * declared as fields in degrees.
 */
#include "platform/physics/ConeTwistJoint.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

void ConeTwistJoint::declare(ClassBuilder<ConeTwistJoint>& c) {
    c.inherit<RagdollJoint>()
        .field("swingSpan1", &ConeTwistJoint::swingSpan1)
        .field("swingSpan2", &ConeTwistJoint::swingSpan2)
        .field("twistSpan", &ConeTwistJoint::twistSpan);
}

std::unique_ptr<btTypedConstraint> ConeTwistJoint::makeConstraint(btRigidBody& own, btRigidBody* connected,
                                                                  const btTransform& ownFrame,
                                                                  const btTransform& connectedFrame) {
    // Without a connected body the one-body form is used, which holds the body to a fixed place in
    // the world; connectedFrame is then unused.
    std::unique_ptr<btConeTwistConstraint> joint =
        connected ? std::make_unique<btConeTwistConstraint>(own, *connected, ownFrame, connectedFrame)
                  : std::make_unique<btConeTwistConstraint>(own, ownFrame);
    // Bullet takes radians: a span of 45 becomes about 0.785.
    const float toRadians = SIMD_PI / 180;
    joint->setLimit(swingSpan1 * toRadians, swingSpan2 * toRadians, twistSpan * toRadians);
    return joint;
}

}  // namespace platform
