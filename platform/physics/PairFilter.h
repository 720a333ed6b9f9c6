#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <cstdint>

namespace platform {

struct CollisionLink;
class PhysicsWorld;

// Decides which pairs of Bullet objects the narrow phase looks at: only
// those where one side is a trigger or a dynamic body, on layers that the
// layer matrix lets collide.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world_(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    static std::uint32_t layersOf(const CollisionLink& link, bool withChildren);
    const PhysicsWorld& world_;
};

}  // namespace platform
