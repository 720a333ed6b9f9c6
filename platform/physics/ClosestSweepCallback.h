#pragma once

#include <functional>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/Caster.h"

namespace platform {

class Collider;

// The first collider a swept shape meets, among those `accept` lets
// through, leaving out the caster's own colliders and surfaces the shape
// moves away from or along.
class ClosestSweepCallback : public btCollisionWorld::ConvexResultCallback {
public:
    using Accept = std::function<bool(const Collider&)>;
    ClosestSweepCallback(const Caster& caster, Accept accept, const btVector3& motion);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override;

    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};

private:
    bool wanted(const Collider& c) const;

    Caster caster_;
    Accept accept_;
    btVector3 direction_;
};

}  // namespace platform
