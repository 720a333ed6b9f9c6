/*
 * Keeps a body's settings and velocities in its own fields and copies them to the Bullet body
 * while there is one, so every setter also works before the body is enabled. Enabling hands the
 * body to the PhysicsWorld and disabling takes it out again. Mass, inertia, damping and gravity
 * reach Bullet through applyMass, which ends in applyDampingAndGravity. Continuous forces and
 * torques only add up in force_ and torque_ for the coming step, while impulses and velocity
 * changes alter the velocity at once.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/KinematicMotion.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

using bullet::toBt;
using bullet::toVec;

namespace {
// Below this, 1 - d is no longer held exactly enough by Bullet's floats.
constexpr double smallestKeep = 1e-6;

// Scene data fills mass_ without passing through setMass, so zero, negative and NaN masses are
// caught here as well; all three fail the comparison.
float usableMass(float mass) { return mass > 0 ? mass : 1.0f; }
}  // namespace

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// these must be complete where they are destroyed.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::declare(ClassBuilder<RigidBody>& c) {
    c.field("mass", &RigidBody::mass_)
        .field("isKinematic", &RigidBody::kinematic_)
        .field("useGravity", &RigidBody::gravity_)
        .field("linearDamping", &RigidBody::linearDamping_)
        .field("angularDamping", &RigidBody::angularDamping_)
        .field("collisionDetection", &RigidBody::detection_)
        .field("velocity", &RigidBody::velocity_)
        .field("angularVelocity", &RigidBody::angularVelocity_)
        .method("wakeUp", &RigidBody::wakeUp);
}

// The n-th root of a whole step's factor, so that n substeps multiply back to it. A coefficient of
// 50 gives 1 / (1 + 50 * 0.02) = 0.5 per step. Zero, negative and NaN coefficients leave the
// velocity alone.
double RigidBody::substepFactor(float coefficient) {
    if (!(coefficient > 0)) return 1;
    return std::pow(1.0 + static_cast<double>(coefficient) * PhysicsWorld::stepSeconds, -1.0 / PhysicsWorld::substeps);
}

// Raises the substep factor to what remains after a full second, the form Bullet's damping takes.
// A coefficient of 5 keeps 1.1^-50, about 0.0085, so d is about 0.9915. One of 20 keeps about
// 5e-8, which is under smallestKeep, so 0 is returned and the direct factors take over.
float RigidBody::bulletDamping(float coefficient) {
    const double keep = std::pow(substepFactor(coefficient), 1.0 / PhysicsWorld::substepSeconds);
    if (keep < smallestKeep) return 0;
    return static_cast<float>(1.0 - keep);
}

void RigidBody::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::of(engine())) w->addBody(*this);
    else Log::warning(describe() + ": physics is not installed");
}

void RigidBody::onDisable() {
    // world_ is null when enabling found no physics, and then there is nothing to remove.
    if (world_) world_->removeBody(*this);
}

bool RigidBody::inWorld() const { return world_ != nullptr && body_ != nullptr; }

void RigidBody::applyMass() {
    if (!body_) return;
    btRigidBody& r = *body_;
    // Both flags go first, because Bullet itself marks a body of mass zero as static and a body
    // turned dynamic must lose that mark too.
    int flags = r.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic_) {
        r.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        r.setMassProps(0, btVector3(0, 0, 0));
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
        // Stay where it is until the next step takes it toward its transform.
        motion_->begin(r.getWorldTransform(), r.getWorldTransform());
        // Bullet reads the pose from a motion state as soon as it is set, so begin has to run
        // before this.
        r.setMotionState(motion_.get());
        // A sleeping kinematic body would no longer be asked for its pose, so it is kept from ever
        // falling asleep.
        r.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        r.setCollisionFlags(flags);
        r.setMotionState(nullptr);
        if (!(mass_ > 0) && !warnedMass_) {
            Log::warning(describe() + ": a mass must be above zero; 1 kg is used");
            warnedMass_ = true;
        }
        const float m = usableMass(mass_);
        // Stands in while there are no child shapes. Bullet takes an inertia of zero as infinite,
        // and the body could not turn at all.
        btVector3 inertia(0.1f * m, 0.1f * m, 0.1f * m);
        if (compound_->getNumChildShapes() > 0) compound_->calculateLocalInertia(m, inertia);
        r.setMassProps(m, inertia);
        // Only the force variant gets out of DISABLE_DEACTIVATION; setActivationState leaves that
        // state as it is.
        if (r.getActivationState() == DISABLE_DEACTIVATION) r.forceActivationState(ACTIVE_TAG);
        // Slower than this for two seconds, a body sleeps until something
        // touches or moves it: a pile of props settles and costs nothing.
        r.setSleepingThresholds(0.5f, 0.5f);
    }
    // setMassProps changes only the local inertia; the world-space tensor has to be recomputed
    // from it.
    r.updateInertiaTensor();
    // Has to follow setMassProps, since setGravity turns the acceleration into a force with the
    // mass the body has at that moment.
    applyDampingAndGravity();
}

void RigidBody::applyDampingAndGravity() {
    if (!body_) return;
    btRigidBody& r = *body_;
    const float linear = bulletDamping(linearDamping_), angular = bulletDamping(angularDamping_);
    r.setDamping(linear, angular);
    // Zero from bulletDamping means either no damping or too much for Bullet. substepFactor tells
    // them apart: it is 1 for no damping and below 1 otherwise.
    directLinear_ = linear == 0 ? static_cast<float>(substepFactor(linearDamping_)) : 1.0f;
    directAngular_ = angular == 0 ? static_cast<float>(substepFactor(angularDamping_)) : 1.0f;
    // Without this flag, adding the body to a Bullet world would overwrite its gravity with the
    // world's.
    r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    r.setGravity(gravity_ && !kinematic_ ? btVector3(0, PhysicsWorld::gravityY, 0) : btVector3(0, 0, 0));
}

void RigidBody::setMass(float mass) {
    if (!(mass > 0)) {
        Log::warning(describe() + ": a mass must be above zero; " + std::to_string(mass) + " ignored");
        return;
    }
    mass_ = mass;
    if (inWorld()) applyMass();
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // Cleared so that a later return to dynamic does not bring back the old speed. Velocities set
    // while kinematic are still stored and used then.
    if (kinematic) {
        velocity_ = vec3(0);
        angularVelocity_ = vec3(0);
    }
    kinematic_ = kinematic;
    if (!inWorld()) return;
    world_->readdBody(*this);
    if (!kinematic) {
        body_->setLinearVelocity(toBt(velocity_));
        body_->setAngularVelocity(toBt(angularVelocity_));
        body_->activate(true);
    }
}

void RigidBody::setUseGravity(bool useGravity) {
    gravity_ = useGravity;
    if (inWorld()) {
        applyDampingAndGravity();
        // Bullet applies no gravity to a sleeping body, so one at rest would otherwise hang in the
        // air when gravity is turned on.
        if (!kinematic_) body_->activate(true);
    }
}

void RigidBody::setLinearDamping(float coefficient) {
    linearDamping_ = std::max(0.0f, coefficient);
    applyDampingAndGravity();
}

void RigidBody::setAngularDamping(float coefficient) {
    angularDamping_ = std::max(0.0f, coefficient);
    applyDampingAndGravity();
}

void RigidBody::setCollisionDetection(CollisionDetection mode) { detection_ = mode; }

vec3 RigidBody::velocity() const {
    if (inWorld() && !kinematic_) return toVec(body_->getLinearVelocity());
    return velocity_;
}

void RigidBody::setVelocity(const vec3& velocity) {
    // Stored even when Bullet cannot take it now, so that it is there once the body turns dynamic.
    velocity_ = velocity;
    if (inWorld() && !kinematic_) {
        body_->setLinearVelocity(toBt(velocity));
        body_->activate(true);
    }
}

vec3 RigidBody::angularVelocity() const {
    if (inWorld() && !kinematic_) return toVec(body_->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::setAngularVelocity(const vec3& velocity) {
    angularVelocity_ = velocity;
    if (inWorld() && !kinematic_) {
        body_->setAngularVelocity(toBt(velocity));
        body_->activate(true);
    }
}

vec3 RigidBody::pointVelocity(const vec3& worldPoint) const {
    if (inWorld())
        return toVec(body_->getVelocityInLocalPoint(toBt(worldPoint) - body_->getCenterOfMassPosition()));
    // v + w x r: turning at (0, 2, 0) rad/s, a point 3 m along x adds (0, 0, -6) m/s.
    return velocity_ + glm::cross(angularVelocity_, worldPoint - transform().position());
}

void RigidBody::addForce(const vec3& force, ForceMode mode) {
    if (kinematic_) return;
    const float m = usableMass(mass_);
    // Force and Acceleration both end up as newtons: 3 m/s² on 4 kg adds 12 N. An Impulse of 8 N s
    // on 4 kg adds 2 m/s at once.
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: force_ += force * m; break;
        case ForceMode::Impulse: setVelocity(velocity() + force / m); break;
        case ForceMode::VelocityChange: setVelocity(velocity() + force); break;
    }
    if (inWorld()) body_->activate(true);
}

void RigidBody::addForceAtPosition(const vec3& force, const vec3& worldPoint, ForceMode mode) {
    if (kinematic_) return;
    const vec3 arm = worldPoint - (inWorld() ? toVec(body_->getCenterOfMassPosition()) : transform().position());
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            addForce(force, mode);
            addTorque(glm::cross(arm, force), mode);
            break;
        case ForceMode::Impulse:
            if (inWorld()) {
                body_->applyImpulse(toBt(force), toBt(arm));
                body_->activate(true);
            } else {
                // Outside the world there is no inertia tensor to turn the arm into spin, so only
                // the linear part is applied.
                addForce(force, mode);
            }
            break;
        case ForceMode::VelocityChange: addForce(force, mode); break;
    }
}

void RigidBody::addTorque(const vec3& torque, ForceMode mode) {
    if (kinematic_) return;
    const bool live = inWorld();
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration:
            // Torque is inertia times angular acceleration. Bullet keeps the inverse inertia,
            // hence the inversion back.
            torque_ += live ? toVec(body_->getInvInertiaTensorWorld().inverse() * toBt(torque)) : torque;
            break;
        case ForceMode::Impulse:
            if (live) body_->applyTorqueImpulse(toBt(torque));
            break;
        case ForceMode::VelocityChange: setAngularVelocity(angularVelocity() + torque); break;
    }
    if (live) body_->activate(true);
}

bool RigidBody::isSleeping() const {
    return inWorld() && !kinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::wakeUp() {
    if (inWorld() && !kinematic_) body_->activate(true);
}

}  // namespace platform
