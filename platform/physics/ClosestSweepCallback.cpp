/*
 * Keeps the earliest hit of a swept shape that really opposes its motion. As with the ray, objects
 * are filtered before the narrow test and single colliders after it, and a rejected hit returns
 * the current fraction so that the sweep goes on looking.
 */
#include "platform/physics/ClosestSweepCallback.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// A motion too short to have a direction is stored as zero. Its dot product with any normal is 0,
// so addSingleResult then rejects every hit.
ClosestSweepCallback::ClosestSweepCallback(const Caster& caster, Accept accept, const btVector3& motion)
    : caster_(caster),
      accept_(std::move(accept)),
      direction_(motion.fuzzyZero() ? btVector3(0, 0, 0) : motion.normalized()) {}

bool ClosestSweepCallback::wanted(const Collider& c) const { return !caster_.owns(c) && accept_(c); }

bool ClosestSweepCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (caster_.owns(object)) return false;
    // One wanted collider is enough to let the object through; its unwanted siblings are dropped
    // in addSingleResult.
    return PhysicsWorld::anyCollider(object, [&](const Collider& c) { return wanted(c); });
}

btScalar ClosestSweepCallback::addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) {
    if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::colliderAt(result.m_hitCollisionObject, child);
    if (!c || !wanted(*c)) return m_closestHitFraction;
    btVector3 n = normalInWorldSpace
                      ? result.m_hitNormalLocal
                      : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    // A normal of no length cannot be normalized and says nothing about facing.
    if (n.fuzzyZero()) return m_closestHitFraction;
    // With unit length the dot product below is a cosine: a head-on hit gives -1 and counts, a
    // sliding one gives 0 and does not.
    n.normalize();
    // Moving away from a surface, or along it, is never blocked by it.
    if (n.dot(direction_) > -1e-3f) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    collider = c;
    normal = n;
    point = result.m_hitPointLocal;
    return result.m_hitFraction;
}

}  // namespace platform
