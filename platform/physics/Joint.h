#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {

class PhysicsWorld;
class RigidBody;

// A link between the rigid body on the joint's own object and a connected
// body (or, without one, a fixed point in the world). It acts while both
// bodies are simulated; the world connects it again when a body comes back.
class Joint : public Component {
public:
    ~Joint() override;
    static void declare(ClassBuilder<Joint>& c);

    // The body on this joint's own object, if any.
    RigidBody* body() const;
    RigidBody* connectedBody() const { return connected_.get(); }
    virtual void setConnectedBody(RigidBody* body);
    // In the own object's local space.
    const vec3& anchor() const { return anchor_; }
    void setAnchor(const vec3& anchor);

    vec3 worldAnchor() const;
    // The point on the connected side that the anchor is held to, in world space.
    virtual vec3 connectedWorldAnchor() const = 0;
    bool isConnected() const { return linked_; }

protected:
    void onEnable() override;
    void onDisable() override;

    // Called by the world when both sides are simulated, and when one leaves.
    virtual void link(PhysicsWorld& world) = 0;
    virtual void unlink(PhysicsWorld& world) = 0;
    // Called before every substep of the simulation.
    virtual void beforeSubstep(float seconds) {}
    // A field changed: the world links it again.
    void changed();

    Ref<RigidBody> connected_;
    vec3 anchor_{0};
    PhysicsWorld* world_ = nullptr;

private:
    friend class PhysicsWorld;
    bool linked_ = false;
    Ref<RigidBody> linkedOwn_, linkedConnected_;
    bool dirty_ = true;
};

}  // namespace platform
