/*
 * Tells Bullet's broadphase whether an overlapping pair is worth a contact test, using the
 * CollisionLink that each object carries as its user pointer. The cheap refusals come first, and
 * layers are compared last. Bullet keeps the pairs it has accepted, so a new matrix or layer
 * counts only once the objects are added again, as PhysicsWorld does.
 */
#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {
const CollisionLink* linkOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object ? static_cast<const CollisionLink*>(object->getUserPointer()) : nullptr;
}

bool isTrigger(const CollisionLink& l) { return !l.ofBody && l.collider->isTrigger(); }
bool isDynamic(const CollisionLink& l) { return l.ofBody && !l.body->isKinematic(); }
}  // namespace

std::uint32_t PairFilter::layersOf(const CollisionLink& l, bool withChildren) {
    if (!l.ofBody) return std::uint32_t{1} << l.collider->object().layer();
    std::uint32_t layers = std::uint32_t{1} << l.body->object().layer();
    // A body's colliders may stand on other layers than the body: a trigger
    // looks at each of them when the pair is collected.
    if (withChildren) layers |= l.body->childLayers_;
    return layers;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const CollisionLink* a = linkOf(proxy0);
    const CollisionLink* b = linkOf(proxy1);
    if (!a || !b) return false;
    const bool trigger = isTrigger(*a) || isTrigger(*b);
    if (!trigger && !isDynamic(*a) && !isDynamic(*b)) return false;
    // A body's or an object's own colliders never meet each other.
    if (a->body && a->body == b->body) return false;
    if (a->collider && b->collider && &a->collider->object() == &b->collider->object()) return false;
    // Child layers count only when a trigger takes part; between solid objects the body's own
    // layer decides. A body on layer 3 with a child on layer 5 shows a trigger bits 3 and 5, but a
    // floor only bit 3.
    const std::uint32_t layersA = layersOf(*a, trigger), layersB = layersOf(*b, trigger);
    const LayerMatrix& matrix = world_.layerMatrix();
    for (int layer = 0; layer < LayerMatrix::layerCount; ++layer)
        if ((layersA & (std::uint32_t{1} << layer)) && (matrix.maskFor(layer) & layersB)) return true;
    return false;
}

}  // namespace platform
