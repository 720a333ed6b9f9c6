/*
 * Keeps the nearest acceptable hit while Bullet walks the ray. Whole objects are filtered first in
 * needsCollision, then each reported hit is traced back to its collider and checked again, because
 * one object may hold several colliders.
 */
#include "platform/physics/ClosestRayCallback.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

ClosestRayCallback::ClosestRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                                       const Caster& caster)
    : from_(from), to_(to), mask_(layerMask), caster_(caster) {
    m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
}

bool ClosestRayCallback::accepts(const Collider& c) const {
    // Layer 3 tests bit 8, so a mask of 8 lets through that layer alone. The layer must lie within
    // 0 to 31 for the shift to be valid.
    return c.inWorld() && (mask_ & (std::uint32_t{1} << c.object().layer())) != 0 && !caster_.owns(c);
}

bool ClosestRayCallback::containsOrigin(const Collider& c) const {
    return c.containsPoint(bullet::toVec(from_));
}

bool ClosestRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (caster_.owns(object)) return false;
    return PhysicsWorld::anyCollider(object, [&](const Collider& c) { return accepts(c); });
}

btScalar ClosestRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // For a compound, Bullet puts the child's index in the triangle field; -1 stands for no shape
    // information.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::colliderAt(result.m_collisionObject, child);
    // Returning the old fraction leaves the search length as it was, so a collider farther along
    // can still be found.
    if (!c || !accepts(*c) || containsOrigin(*c)) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    // Bullet's hasHit() looks at this pointer, so it must be set along with the collider.
    m_collisionObject = result.m_collisionObject;
    collider = c;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
}

}  // namespace platform
