/*
 * Builds a Bullet world from a PropScene and advances it: a triangle mesh for the floor, static
 * boxes for the blocks and a rigid box for each prop. The constructor ends by putting the props at
 * rest, and placeProps can reset them again before another run of step. The scene must outlive the
 * object, since placeProps reads positions through a reference and the floor uses the scene's own
 * arrays.
 */
#include "bench/bare/BareBulletWorld.h"

#include <cmath>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

namespace bench {

namespace {
btVector3 bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }

// Bullet's damping for a coefficient c per second: each step of dt scales
// the velocity by 1 / (1 + c dt), spread over its substeps.
float bulletDamping(float coefficient) {
    const double substep = PropScene::stepSeconds / PropScene::substeps;
    const double perStep = 1.0 + static_cast<double>(coefficient) * PropScene::stepSeconds;
    // Bullet scales velocity by (1 - d)^t over a time t, so d solves (1 - d)^step = 1 / perStep.
    // With a step of 0.02 and c = 0.5, perStep is 1.01 and d is 1 - 1.01^-50, about 0.39.
    return static_cast<float>(1.0 - std::pow(perStep, -1.0 / (PropScene::substeps * substep)));
}
}  // namespace

BareBulletWorld::BareBulletWorld(const PropScene& scene) : scene_(scene) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(btVector3(0, PropScene::gravityY, 0));
    // Bullet then refreshes the bounding boxes of active objects only, and placeProps updates
    // those of the props it moves.
    world_->setForceUpdateAllAabbs(false);

    auto addStatic = [&](btCollisionShape* shape, const btVector3& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        o->forceActivationState(ISLAND_SLEEPING);
        world_->addCollisionObject(o.get());
        statics_.push_back(std::move(o));
    };
    // Nothing is copied: the array points into the scene's vectors, which must not be empty or
    // change size. The const is cast away only to fit Bullet's signature.
    floorArray_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(scene.floorTriangles.size() / 3), const_cast<int*>(scene.floorTriangles.data()),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(scene.floorVertices.size()),
        const_cast<btScalar*>(&scene.floorVertices.front().x), static_cast<int>(sizeof(glm::vec3)));
    shapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(floorArray_.get(), true));
    addStatic(shapes_.back().get(), btVector3(0, 0, 0));
    for (const PropScene::Block& b : scene.blocks) {
        shapes_.push_back(std::make_unique<btBoxShape>(bt(b.size * 0.5f)));
        addStatic(shapes_.back().get(), bt(b.at));
    }
    const float angular = bulletDamping(PropScene::angularDamping);
    for (const PropScene::Prop& p : scene.props) {
        shapes_.push_back(std::make_unique<btBoxShape>(bt(p.size * 0.5f)));
        btCollisionShape* shape = shapes_.back().get();
        btVector3 inertia;
        shape->calculateLocalInertia(PropScene::propMass, inertia);
        // No motion state is given; placeProps sets the poses directly.
        btRigidBody::btRigidBodyConstructionInfo info(PropScene::propMass, nullptr, shape, inertia);
        auto body = std::make_unique<btRigidBody>(info);
        body->setDamping(0, angular);
        body->setSleepingThresholds(PropScene::sleepLinear, PropScene::sleepAngular);
        world_->addRigidBody(body.get());
        props_.push_back(std::move(body));
    }
    placeProps(false);
}

BareBulletWorld::~BareBulletWorld() {
    // Members are destroyed in reverse order, so the bodies would be freed before the world that
    // still lists them. They are taken out first.
    for (auto& b : props_) world_->removeRigidBody(b.get());
    for (auto& o : statics_) world_->removeCollisionObject(o.get());
}

void BareBulletWorld::placeProps(bool dropped) {
    for (size_t i = 0; i < props_.size(); ++i) {
        btRigidBody& b = *props_[i];
        const btTransform pose(btQuaternion::getIdentity(), bt(dropped ? scene_.props[i].drop : scene_.props[i].rest));
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.clearForces();
        // Wakes sleeping props and restarts their sleep timer, so every run begins alike.
        b.activate(true);
        world_->updateSingleAabb(&b);
    }
}

int BareBulletWorld::awakeProps() const {
    int awake = 0;
    for (auto& b : props_) awake += b->isActive() ? 1 : 0;
    return awake;
}

void BareBulletWorld::step() {
    for (int i = 0; i < PropScene::substeps; ++i)
        world_->stepSimulation(PropScene::stepSeconds / PropScene::substeps, 0);
}

}  // namespace bench
