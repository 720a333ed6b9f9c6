#pragma once

#include "platform/physics/RagdollJoint.h"

namespace platform {

// A ball joint whose main axis may swing within a cone and twist within a
// range: a shoulder, a hip, the neck. Angles in degrees.
class ConeTwistJoint : public RagdollJoint {
public:
    static void declare(ClassBuilder<ConeTwistJoint>& c);

    float swingSpan1 = 45;
    float swingSpan2 = 45;
    float twistSpan = 30;

protected:
    int axisColumn() const override { return 0; }
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& own, btRigidBody* connected,
                                                      const btTransform& ownFrame,
                                                      const btTransform& connectedFrame) override;
};

}  // namespace platform
