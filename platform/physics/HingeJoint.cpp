/*
 * Builds the Bullet hinge for a joint from the two frames it is handed, with optional angle
 * limits.
 */
#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

namespace platform {

void HingeJoint::declare(ClassBuilder<HingeJoint>& c) {
    c.inherit<RagdollJoint>()
        .field("useLimits", &HingeJoint::useLimits)
        .field("minAngle", &HingeJoint::minAngle)
        .field("maxAngle", &HingeJoint::maxAngle);
}

std::unique_ptr<btTypedConstraint> HingeJoint::makeConstraint(btRigidBody& own, btRigidBody* connected,
                                                              const btTransform& ownFrame,
                                                              const btTransform& connectedFrame) {
    // Without a connected body, the one-body constructor ties the hinge to a fixed place in the
    // world.
    std::unique_ptr<btHingeConstraint> joint =
        connected ? std::make_unique<btHingeConstraint>(own, *connected, ownFrame, connectedFrame)
                  : std::make_unique<btHingeConstraint>(own, ownFrame);
    if (useLimits) {
        const float toRadians = SIMD_PI / 180;
        // Bullet takes radians: the default -90 to 0 becomes about -1.571 to 0.
        joint->setLimit(minAngle * toRadians, maxAngle * toRadians);
    }
    return joint;
}

}  // namespace platform
