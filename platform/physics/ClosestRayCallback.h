#pragma once

#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/Caster.h"

namespace platform {

class Collider;

// The nearest enabled collider on the mask's layers along a ray, skipping
// the caster's own colliders, any collider that contains the ray's origin
// and the back faces of triangle meshes (so a ray from inside a closed mesh
// leaves it unseen).
class ClosestRayCallback : public btCollisionWorld::RayResultCallback {
public:
    ClosestRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask, const Caster& caster = {});

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};

private:
    bool accepts(const Collider& c) const;
    bool containsOrigin(const Collider& c) const;

    btVector3 from_, to_;
    std::uint32_t mask_;
    Caster caster_;
};

}  // namespace platform
