#include "platform/physics/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {
struct Side {
    bool trigger = false;
    bool dynamic = false;
    std::uint32_t layers = 0;  // every layer it stands on
};

bool describe(const btBroadphaseProxy* proxy, Side& side) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* link = object ? static_cast<const CollisionLink*>(object->getUserPointer()) : nullptr;
    if (!link) return false;
    if (link->compound) {
        side.dynamic = !link->body->isKinematic();
        side.layers = std::uint32_t{1} << link->body->object().layer();
        return true;
    }
    side.trigger = link->collider->isTrigger();
    side.layers = std::uint32_t{1} << link->collider->object().layer();
    return true;
}
}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    Side a, b;
    if (!describe(proxy0, a) || !describe(proxy1, b)) return false;
    if (!a.trigger && !b.trigger && !a.dynamic && !b.dynamic) return false;
    // A body's colliders may stand on other layers than the body: a trigger
    // looks at each of them when the pair is collected.
    const auto* oa = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    auto widen = [](const btCollisionObject* o, Side& s) {
        const auto* link = static_cast<const CollisionLink*>(o->getUserPointer());
        if (link->compound) s.layers |= link->body->childLayers_;
    };
    if (a.trigger || b.trigger) {
        widen(oa, a);
        widen(ob, b);
    }
    const LayerMatrix& matrix = world_.layerMatrix();
    for (int la = 0; la < LayerMatrix::layerCount; ++la) {
        if (!(a.layers & (std::uint32_t{1} << la))) continue;
        if (matrix.maskFor(la) & b.layers) return true;
    }
    return false;
}

}  // namespace platform
