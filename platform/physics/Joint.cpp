/*
 * Keeps a joint's settings and signs it in and out of the physics world, which does the actual
 * linking.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

Joint::~Joint() = default;

void Joint::declare(ClassBuilder<Joint>& c) {
    c.field("anchor", &Joint::anchor_).field("connectedBody", &Joint::connected_);
}

RigidBody* Joint::body() const { return getComponent<RigidBody>(); }

void Joint::setConnectedBody(RigidBody* body) {
    connected_ = body;
    changed();
}

void Joint::setAnchor(const vec3& anchor) {
    anchor_ = anchor;
    changed();
}

vec3 Joint::worldAnchor() const { return transform().transformPoint(anchor_); }

void Joint::changed() {
    dirty_ = true;
    // The joint's own flag marks what changed, the world's that something did. Outside a world the
    // first is enough.
    if (world_) world_->jointsDirty_ = true;
}

void Joint::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::of(engine())) w->addJoint(*this);
    else Log::warning(describe() + ": physics is not installed");
}

void Joint::onDisable() {
    // world_ is null when enabling found no physics.
    if (world_) world_->removeJoint(*this);
}

}  // namespace platform
