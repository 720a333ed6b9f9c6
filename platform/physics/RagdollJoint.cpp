/*
 * Ties two bodies, or one body and the world, with a Bullet constraint whose kind and main axis
 * column come from makeConstraint and axisColumn. Linking works out the joint's frame in each body
 * from their current poses and keeps both, so a later unlink and link reuses them instead of
 * taking a bent pose as the new rest pose. A new axis, anchor or connected body discards them.
 */
#include "platform/physics/RagdollJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

using bullet::toBt;
using bullet::toVec;

RagdollJoint::RagdollJoint() = default;
RagdollJoint::~RagdollJoint() = default;

void RagdollJoint::declare(ClassBuilder<RagdollJoint>& c) { c.inherit<Joint>().field("axis", &RagdollJoint::axis_); }

void RagdollJoint::setAxis(const vec3& axis) {
    axis_ = axis;
    framed_ = false;
    changed();
}

// Needs an own body whose Bullet body already exists, as both are dereferenced unchecked.
void RagdollJoint::link(PhysicsWorld& world) {
    RigidBody* own = body();
    RigidBody* other = connected_.get();
    btRigidBody& a = *own->body_;
    if (framed_ && (framedConnected_.get() != other || framedAnchor_ != anchor_)) framed_ = false;
    if (!framed_) {
        // The joint's frame in the own body: at the anchor, its main axis along `axis`.
        vec3 main = glm::length(axis_) > 1e-6f ? glm::normalize(axis_) : vec3(1, 0, 0);
        // A helper nearly parallel to the main axis would give a cross product near zero, so steep
        // axes use X.
        vec3 helper = std::abs(main.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
        vec3 second = glm::normalize(glm::cross(helper, main));
        vec3 third = glm::cross(main, second);
        vec3 columns[3];
        const int axis = axisColumn();
        // Cyclic order keeps the basis right-handed whichever column is main: axis 2 puts second
        // in 0, third in 1.
        columns[axis] = main;
        columns[(axis + 1) % 3] = second;
        columns[(axis + 2) % 3] = third;
        btMatrix3x3 basis(columns[0].x, columns[1].x, columns[2].x, columns[0].y, columns[1].y, columns[2].y,
                          columns[0].z, columns[1].z, columns[2].z);
        const Transform& t = transform();
        const vec3 offset = glm::inverse(t.rotation()) * (worldAnchor() - t.position());
        ownFrame_ = btTransform(basis, toBt(offset));
        const btTransform inWorld = toBt(t.position(), t.rotation()) * ownFrame_;
        // With no connected body, this frame is in world space.
        connectedFrame_ = other ? toBt(other->transform().position(), other->transform().rotation()).inverse() * inWorld
                                : inWorld;
        framed_ = true;
        framedConnected_ = other;
        framedAnchor_ = anchor_;
    }
    constraint_ = makeConstraint(a, other ? other->body_.get() : nullptr, ownFrame_, connectedFrame_);
    world.addConstraint(*constraint_);
}

void RagdollJoint::unlink(PhysicsWorld& world) {
    if (!constraint_) return;
    // The world must let go of the constraint before it is destroyed.
    world.removeConstraint(*constraint_);
    constraint_.reset();
}

vec3 RagdollJoint::connectedWorldAnchor() const {
    if (!framed_) return worldAnchor();
    RigidBody* other = connected_.get();
    const btTransform frame =
        other ? toBt(other->transform().position(), other->transform().rotation()) * connectedFrame_ : connectedFrame_;
    return toVec(frame.getOrigin());
}

}  // namespace platform
