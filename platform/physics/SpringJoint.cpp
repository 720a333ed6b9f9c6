/*
 * Acts as a spring by applying forces to the Bullet bodies before every substep, without creating
 * a Bullet constraint. The far anchor is either set by hand or captured from where the near anchor
 * is, and configured_ records that one of these has happened. The anchors are found from the
 * transforms, then carried over to the poses Bullet has in the current substep.
 */
#include "platform/physics/SpringJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/RigidBody.h"

namespace platform {

using bullet::toBt;
using bullet::toVec;

void SpringJoint::declare(ClassBuilder<SpringJoint>& c) {
    c.inherit<Joint>()
        .field("spring", &SpringJoint::spring)
        .field("damper", &SpringJoint::damper)
        .field("minDistance", &SpringJoint::minDistance)
        .field("maxDistance", &SpringJoint::maxDistance)
        .field("autoConfigureConnectedAnchor", &SpringJoint::autoConfigure_)
        .field("connectedAnchor", &SpringJoint::connectedAnchor_);
}

void SpringJoint::setAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    if (automatic) configureConnectedAnchor();
}

// Marking it as configured keeps the first run or link from replacing this anchor. Setting a
// connected body later still does so while auto-configuring is on.
void SpringJoint::setConnectedAnchor(const vec3& anchor) {
    connectedAnchor_ = anchor;
    configured_ = true;
}

void SpringJoint::setConnectedBody(RigidBody* body) {
    Joint::setConnectedBody(body);
    if (autoConfigure_) configureConnectedAnchor();
}

// Takes both transforms as they are now, so the two anchors coincide right after this call.
void SpringJoint::configureConnectedAnchor() {
    const vec3 anchor = worldAnchor();
    RigidBody* other = connected_.get();
    connectedAnchor_ = other ? other->transform().inverseTransformPoint(anchor) : anchor;
    configured_ = true;
}

void SpringJoint::onFirstRun() {
    // A joint set up in scene data holds its connected body where it is then.
    if (autoConfigure_ && !configured_) configureConnectedAnchor();
}

vec3 SpringJoint::connectedWorldAnchor() const {
    RigidBody* other = connected_.get();
    return other ? other->transform().transformPoint(connectedAnchor_) : connectedAnchor_;
}

float SpringJoint::currentDistance() const { return glm::length(worldAnchor() - connectedWorldAnchor()); }

void SpringJoint::link(PhysicsWorld&) {
    // The same check as in onFirstRun; whichever comes first captures the anchor, and the flag
    // stops the other from capturing it again.
    if (autoConfigure_ && !configured_) configureConnectedAnchor();
}

void SpringJoint::unlink(PhysicsWorld&) {}

void SpringJoint::beforeSubstep(float) {
    RigidBody* own = body();
    RigidBody* other = connected_.get();
    if (!own || !own->inWorld() || (other && !other->inWorld())) return;
    btRigidBody& a = *own->body_;
    // The anchors ride on the bodies as Bullet has them in this substep.
    const btTransform poseA = a.getWorldTransform();
    // Only rotation and position are undone, so the offset keeps the object's scale in its length.
    // Bullet's pose has no scale and could not add it back.
    const btVector3 localA = toBt(glm::inverse(transform().rotation()) * (worldAnchor() - transform().position()));
    const btVector3 pa = poseA * localA;
    // Without a connected body the anchor is already in world space and does not move.
    btVector3 pb = toBt(connectedAnchor_);
    if (other) {
        const Transform& t = other->transform();
        const btVector3 localB = toBt(glm::inverse(t.rotation()) * (t.transformPoint(connectedAnchor_) - t.position()));
        pb = other->body_->getWorldTransform() * localB;
    }
    const btVector3 d = pa - pb;
    const btScalar length = d.length();
    // Anchors that coincide give no direction to pull in, and the division below would fail.
    if (length < 1e-6f) return;
    const btVector3 n = d / length;
    const btVector3 va = a.getVelocityInLocalPoint(pa - a.getCenterOfMassPosition());
    const btVector3 vb = other ? other->body_->getVelocityInLocalPoint(pb - other->body_->getCenterOfMassPosition())
                               : btVector3(0, 0, 0);
    // Positive while the anchors move apart, negative while they close in.
    const btScalar separating = (va - vb).dot(n);
    btScalar pull = 0;
    // With spring 150, damper 5 and maxDistance 0, a stretch of 1.5 m closing at 2 m/s pulls with
    // 225 - 10 = 215 N. In the branch below, a minDistance of 1 at 0.6 m, closing at 1 m/s, gives
    // -(60 + 5) = -65, a push.
    if (length > maxDistance) pull = spring * (length - maxDistance) + damper * separating;
    else if (length < minDistance) pull = -(spring * (minDistance - length) - damper * separating);
    else return;
    // It pulls when stretched and pushes when squeezed, never the other way.
    if ((length > maxDistance && pull <= 0) || (length < minDistance && pull >= 0)) return;
    // n points from the connected anchor to the own one, so a pull moves the own body against n
    // and the other along it. A kinematic body takes no force, but its motion still counts in the
    // separating speed.
    const btVector3 force = n * pull;
    if (!own->isKinematic()) {
        // Applying a force does not wake a sleeping body in Bullet.
        a.activate(true);
        a.applyForce(-force, pa - a.getCenterOfMassPosition());
    }
    if (other && !other->isKinematic()) {
        btRigidBody& b = *other->body_;
        b.activate(true);
        b.applyForce(force, pb - b.getCenterOfMassPosition());
    }
}

}  // namespace platform
