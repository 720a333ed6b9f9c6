#pragma once

#include <memory>
#include <vector>

#include "bench/bare/PropScene.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btTriangleIndexVertexArray;

namespace bench {

// The props of a PropScene in Bullet alone, with nothing of the engine: the
// same shapes, masses, damping, sleeping thresholds, gravity and steps (each
// step of 0.02 s in two equal substeps), so that the engine's physics layer
// can be measured against what Bullet itself costs.
class BareBulletWorld {
public:
    explicit BareBulletWorld(const PropScene& scene);
    ~BareBulletWorld();

    // Every prop still, at its resting place or some way above it.
    void placeProps(bool dropped);
    void step();
    int awakeProps() const;

private:
    const PropScene& scene_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btTriangleIndexVertexArray> floorArray_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<std::unique_ptr<btRigidBody>> props_;
};

}  // namespace bench
