#pragma once

#include "platform/physics/RagdollJoint.h"

namespace platform {

// Turns about its axis only: an elbow, a knee. With limits, between the two
// angles (degrees) from where it linked.
class HingeJoint : public RagdollJoint {
public:
    static void declare(ClassBuilder<HingeJoint>& c);

    bool useLimits = true;
    float minAngle = -90;
    float maxAngle = 0;

protected:
    int axisColumn() const override { return 2; }
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& own, btRigidBody* connected,
                                                      const btTransform& ownFrame,
                                                      const btTransform& connectedFrame) override;
};

}  // namespace platform
