#pragma once

#include "platform/physics/Joint.h"

namespace platform {

// Pulls the anchor and the connected anchor together once they are farther
// apart than `maxDistance`, and apart once nearer than `minDistance`, with
// a force of spring × (excess) + damper × (speed at which they separate)
// along the line between them, applied in every substep: the damper eases
// the pull while they close in, as a damper does. Between the two
// distances it does nothing. It only ever pulls (or pushes); the damper
// never turns a pull into a push.
//
// The connected anchor is in the connected body's local space, or in world
// space without a connected body. With `autoConfigureConnectedAnchor` it is
// set, whenever the connected body is set, to where the anchor is then.
class SpringJoint : public Joint {
public:
    static void declare(ClassBuilder<SpringJoint>& c);

    // The defaults make a short pull a kick: stretched 1.5 m, a 4 kg limb
    // moves some 30 cm in a tenth of a second.
    float spring = 150;
    float damper = 5;
    float minDistance = 0;
    float maxDistance = 0;

    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void setAutoConfigureConnectedAnchor(bool automatic);
    const vec3& connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(const vec3& anchor);
    void setConnectedBody(RigidBody* body) override;

    vec3 connectedWorldAnchor() const override;
    // The distance between the two anchors now.
    float currentDistance() const;

protected:
    void onFirstRun() override;
    void link(PhysicsWorld& world) override;
    void unlink(PhysicsWorld& world) override;
    void beforeSubstep(float seconds) override;

private:
    void configureConnectedAnchor();

    bool autoConfigure_ = true;
    vec3 connectedAnchor_{0};
    bool configured_ = false;
};

}  // namespace platform
