/*
 * Common part of the colliders: it joins and leaves the physics world, has itself placed again
 * when a setting changes, finds its body, and maps between the shape's frame and world space.
 * Derived classes supply only geometry at a given scale. While world_ is null, changes are just
 * stored.
 */
#include "platform/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

// Defined here because the header only forward-declares the Bullet types that the unique_ptr
// members must be able to delete.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::declare(ClassBuilder<Collider>& c) {
    c.field("isTrigger", &Collider::trigger_).field("center", &Collider::center_);
}

void Collider::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::of(engine())) w->addCollider(*this);
    else Log::warning(describe() + ": physics is not installed");
}

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::setTrigger(bool trigger) {
    // Setting the same value must not make the tracker forget pairs that are still touching.
    if (trigger == trigger_) return;
    trigger_ = trigger;
    if (world_) {
        // A trigger and a solid are different pairs: none carries over.
        world_->tracker_->forget(*this);
        world_->place(*this);
    }
}

void Collider::setCenter(const vec3& center) {
    center_ = center;
    if (world_) world_->place(*this);
}

void Collider::shapeChanged() {
    // Set even outside a world, so that the change is still on record when the collider joins one.
    shapeDirty_ = true;
    if (world_) world_->place(*this);
}

RigidBody* Collider::attachedRigidBody() const {
    // Starts at the collider's own object. A body that is not in the world is passed over and the
    // search continues with the parents.
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (RigidBody* b = o->getComponent<RigidBody>(); b && b->inWorld()) return b;
    return nullptr;
}

SceneObject& Collider::hitObject() const {
    RigidBody* b = attachedRigidBody();
    return b ? b->object() : object();
}

vec3 Collider::worldCenter() const { return transform().transformPoint(center_); }

glm::mat4 Collider::shapeFrame() const {
    // Scale is left out because the shape functions already apply it; including it here would
    // scale the triangles twice.
    return glm::translate(glm::mat4(1), worldCenter()) * glm::mat4_cast(transform().rotation());
}

bool Collider::inWorld() const { return world_ != nullptr && placement_ != Placement::None; }

bool Collider::containsPoint(const vec3& worldPoint) const {
    // Undoes shapeFrame: offset first, then rotation. With the centre at (5, 0, 0) and no
    // rotation, world (6, 0, 0) becomes (1, 0, 0).
    const vec3 local = glm::inverse(transform().rotation()) * (worldPoint - worldCenter());
    return containsLocalPoint(local, glm::abs(transform().lossyScale()));
}

void Collider::appendWorldTriangles(std::vector<vec3>& out) const {
    if (!isActiveAndEnabled()) return;
    // The list may already hold other points, so only those appended from here on are moved to
    // world space.
    const size_t first = out.size();
    appendShapeTriangles(glm::abs(transform().lossyScale()), out);
    const glm::mat4 frame = shapeFrame();
    for (size_t i = first; i < out.size(); ++i) out[i] = vec3(frame * vec4(out[i], 1));
}

ColliderDebugShape Collider::debugShape() const {
    ColliderDebugShape d;
    d.layer = engine().project().layerName(object().layer());
    d.object = object().path();
    d.kind = kind();
    d.trigger = trigger_;
    d.attached = attachedRigidBody() != nullptr;
    d.frame = shapeFrame();
    d.size = debugSize(glm::abs(transform().lossyScale()));
    // Adds nothing for a disabled collider, whose other fields are filled all the same.
    appendWorldTriangles(d.triangles);
    return d;
}

}  // namespace platform
