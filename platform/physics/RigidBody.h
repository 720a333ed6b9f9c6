#pragma once

#include <memory>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/physics/CollisionDetection.h"
#include "platform/physics/CollisionLink.h"
#include "platform/physics/ForceMode.h"

class btCompoundShape;
class btRigidBody;

namespace platform {

class KinematicMotion;
class PhysicsWorld;

// A rigid body on a scene object. Its shape is made of the solid colliders
// on its object and below it (down to the next object with a body of its
// own); its centre of mass is its object's origin.
//
// A dynamic body is moved by the simulation, which writes its pose back to
// its transform after each physics step (parents first); moving its
// transform, or an ancestor's, teleports it. A kinematic body follows its
// transform, also under moving or animated parents, and pushes dynamic
// bodies on its way; moved more than PhysicsWorld::teleportDistance in one
// step, it is put there without pushing anything on the way.
//
// Damping is given as a coefficient c per second that may well exceed 1:
// each physics step of dt = 0.02 s scales the velocity by 1 / (1 + c dt).
// Bullet damps by (1 - d)^h in each substep of h seconds, so with n
// substeps per step d = 1 - (1 + c dt)^(-1 / (n h)), which always lies in
// Bullet's [0, 1] and is never clamped. For coefficients so large that
// 1 - d underflows Bullet's floats (beyond about 50), the same factor is
// applied to the velocities directly instead.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    static void declare(ClassBuilder<RigidBody>& c);

    float mass() const { return mass_; }
    void setMass(float mass);
    bool isKinematic() const { return kinematic_; }
    // A body made kinematic keeps no velocity; one made dynamic starts with
    // the velocity set last (zero unless set since).
    void setKinematic(bool kinematic);
    bool useGravity() const { return gravity_; }
    void setUseGravity(bool useGravity);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float coefficient);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float coefficient);
    CollisionDetection collisionDetection() const { return detection_; }
    void setCollisionDetection(CollisionDetection mode);

    // Linear velocity in m/s and angular velocity in rad/s, world space.
    vec3 velocity() const;
    void setVelocity(const vec3& velocity);
    vec3 angularVelocity() const;
    void setAngularVelocity(const vec3& velocity);
    // Velocity of a world point moving with the body.
    vec3 pointVelocity(const vec3& worldPoint) const;

    // Forces act over the coming physics step; impulses and velocity
    // changes at once. Nothing happens to a kinematic body.
    void addForce(const vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const vec3& force, const vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(const vec3& torque, ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();
    // Whether Bullet simulates it now (enabled and active).
    bool inWorld() const;

    // Bullet's damping d for a coefficient (see above); 0 when the factor is
    // applied directly.
    static float bulletDamping(float coefficient);
    // The velocity factor of one substep for a coefficient.
    static double substepFactor(float coefficient);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class ContactTracker;
    friend class SpringJoint;
    friend class PairFilter;
    friend class RagdollJoint;

    void applyDampingAndGravity();
    void applyMass();

    float mass_ = 1;
    bool kinematic_ = false;
    bool gravity_ = true;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    CollisionDetection detection_ = CollisionDetection::Discrete;
    vec3 velocity_{0};
    vec3 angularVelocity_{0};

    // Kept by the world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<KinematicMotion> motion_;
    std::unique_ptr<btRigidBody> body_;
    CollisionLink link_;
    unsigned long long syncedVersion_ = ~0ull;
    int syncedLayer_ = -1;
    bool syncDue_ = false;  // in the world's list of what to look at
    std::uint32_t childLayers_ = 0;  // layers of its colliders
    float thickness_ = 0;            // smallest extent of its shape, for continuous detection
    vec3 force_{0}, torque_{0};       // over the coming step
    vec3 stepStartLinear_{0}, stepStartAngular_{0};  // before the latest substep
    vec3 substepStartPosition_{0};
    quat substepStartRotation_{1, 0, 0, 0};
    bool wasActive_ = false;
    float directLinear_ = 1, directAngular_ = 1;  // factors applied by hand each substep
    bool warnedMass_ = false;
};

}  // namespace platform
