/*
 * Decides whether something hit belongs to whoever casts, by body or by place in the object tree.
 * One test takes a whole Bullet object and reads its link, the other takes a single collider.
 */
#include "platform/physics/Caster.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionLink.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {
// Without a root nothing counts as below it, so a default Caster excludes nothing.
bool below(const SceneObject& o, const SceneObject* root) { return root && o.transform().isChildOf(root->transform()); }
}  // namespace

bool Caster::owns(const btCollisionObject& o) const {
    const auto* link = static_cast<const CollisionLink*>(o.getUserPointer());
    if (!link) return false;
    if (body && link->body == body) return true;
    // Every collider of a body lies on the body's object or below it.
    return below(link->ofBody ? link->body->object() : link->collider->object(), object);
}

bool Caster::owns(const Collider& c) const {
    return (body && c.owner_.get() == body) || below(c.object(), object);
}

}  // namespace platform
