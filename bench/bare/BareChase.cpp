#include "bench/bare/BareChase.h"

#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "bench/bare/BareDetourMesh.h"

namespace bench {

namespace {

constexpr int maxPolys = 512;
const float searchExtents[3] = {2.0f, 4.0f, 2.0f};

btTransform toBt(const glm::mat4& m) {
    btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
    return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

btVector3 toBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }

template <class Tag>
const Tag* tagOf(const btBroadphaseProxy* proxy) {
    return static_cast<const Tag*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

}  // namespace

// The engine's pair filter without its components: triggers meet everything,
// solids meet only dynamic bodies, and the layer matrix has a say.
struct BareChase::Filter : btOverlapFilterCallback {
    const std::uint32_t* masks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Tag* a = tagOf<Tag>(p0);
        const Tag* b = tagOf<Tag>(p1);
        if (!a || !b) return false;
        if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
        return (masks[a->layer] & (std::uint32_t{1} << b->layer)) != 0;
    }
};

namespace {

template <class Tag>
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    std::uint32_t mask;
    Sweep(const btCollisionObject* s, std::uint32_t m)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Tag* tag = static_cast<const Tag*>(o->getUserPointer());
        return o != self && tag && !tag->trigger && (mask & (std::uint32_t{1} << tag->layer));
    }
};

template <class Tag>
struct Penetration : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::uint32_t mask = 0;
    btScalar deepest = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const Tag* tag = static_cast<const Tag*>(o->getUserPointer());
        return o != self && tag && !tag->trigger && (mask & (std::uint32_t{1} << tag->layer));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        deepest = std::min(deepest, cp.getDistance());
        return 0;
    }
};

template <class Tag>
struct Ray : btCollisionWorld::ClosestRayResultCallback {
    std::uint32_t mask;
    Ray(const btVector3& from, const btVector3& to, std::uint32_t m) : ClosestRayResultCallback(from, to), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Tag* tag = tagOf<Tag>(proxy);
        return tag && (mask & (std::uint32_t{1} << tag->layer));
    }
};

}  // namespace

BareChase::BareChase(const ChaseData& data) : data_(data) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(btVector3(0, data.gravityY, 0));
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<Filter>();
    filter_->masks = data.masks;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    tags_.reserve(data.statics.size() + data.bodies.size());
    for (size_t i = 0; i < data.statics.size(); ++i) {
        const ChaseShape& s = data.statics[i];
        auto object = std::make_unique<btCollisionObject>();
        const bool mesh = s.kind == platform::ShapeKind::Mesh || s.kind == platform::ShapeKind::ConvexMesh;
        object->setCollisionShape(shape(s, mesh));
        object->setWorldTransform(mesh ? btTransform::getIdentity() : toBt(s.frame));
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        object->forceActivationState(s.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        tags_.push_back({s.layer, s.trigger, false});
        object->setUserPointer(&tags_.back());
        world_->addCollisionObject(object.get(), static_cast<int>(1u << s.layer), static_cast<int>(data.masks[s.layer]));
        if (static_cast<int>(i) == data.playerShape) player_ = object.get();
        objects_.push_back(std::move(object));
    }
    for (size_t i = 0; i < data.bodies.size(); ++i) {
        const ChaseBody& b = data.bodies[i];
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform pose = toBt(b.pose);
        for (const ChaseShape& s : b.shapes) compound->addChildShape(pose.inverse() * toBt(s.frame), shape(s, false));
        btVector3 inertia(0, 0, 0);
        const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-3f);
        if (mass > 0) compound->calculateLocalInertia(mass, inertia);
        auto motion = std::make_unique<btDefaultMotionState>(pose);
        auto body = std::make_unique<btRigidBody>(mass, motion.get(), compound.get(), inertia);
        if (b.kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        tags_.push_back({b.layer, false, !b.kinematic});
        body->setUserPointer(&tags_.back());
        world_->addRigidBody(body.get(), static_cast<int>(1u << b.layer), static_cast<int>(data.masks[b.layer]));
        if (static_cast<int>(i) == data.playerBody) player_ = body.get();
        bodyObjects_.push_back(body.get());
        shapes_.push_back(std::move(compound));
        motions_.push_back(std::move(motion));
        objects_.push_back(std::move(body));
    }
    capsule_ = std::make_unique<btCapsuleShape>(data.capsuleRadius,
                                                std::max(0.0f, data.capsuleHeight - 2 * data.capsuleRadius));
    probe_ = std::make_unique<btCollisionObject>();
    probe_->setCollisionShape(capsule_.get());
    navigation_ = std::make_unique<BareDetourMesh>(
        data.navigationTriangles, BareDetourMesh::Settings{data.cellSize, data.cellHeight, data.agentMaxSlope,
                                                           data.agentHeight, data.agentMaxClimb, data.agentRadius});
    query_ = navigation_->query();
}

BareChase::~BareChase() {
    for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

btCollisionShape* BareChase::shape(const ChaseShape& s, bool worldTriangles) {
    std::unique_ptr<btCollisionShape> made;
    switch (s.kind) {
        case platform::ShapeKind::Box: made = std::make_unique<btBoxShape>(btVector3(s.size.x, s.size.y, s.size.z) * 0.5f); break;
        case platform::ShapeKind::Sphere: made = std::make_unique<btSphereShape>(s.size.x); break;
        case platform::ShapeKind::Capsule:
            made = std::make_unique<btCapsuleShape>(s.size.x, std::max(0.0f, s.size.y - 2 * s.size.x));
            break;
        case platform::ShapeKind::ConvexMesh: {
            auto hull = std::make_unique<btConvexHullShape>();
            const glm::mat4 back = worldTriangles ? glm::mat4(1) : glm::inverse(s.frame);
            for (const glm::vec3& p : s.triangles) {
                const glm::vec3 q = glm::vec3(back * glm::vec4(p, 1));
                hull->addPoint(btVector3(q.x, q.y, q.z), false);
            }
            hull->recalcLocalAabb();
            made = std::move(hull);
            break;
        }
        case platform::ShapeKind::Mesh: {
            auto mesh = std::make_unique<btTriangleMesh>();
            for (size_t i = 0; i + 2 < s.triangles.size(); i += 3)
                mesh->addTriangle(toBt(s.triangles[i]), toBt(s.triangles[i + 1]), toBt(s.triangles[i + 2]));
            if (mesh->getNumTriangles() == 0) {
                made = std::make_unique<btBoxShape>(btVector3(0.01f, 0.01f, 0.01f));
            } else {
                made = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                meshes_.push_back(std::move(mesh));
            }
            break;
        }
    }
    btCollisionShape* raw = made.get();
    shapes_.push_back(std::move(made));
    return raw;
}

void BareChase::frame() {
    const ChaseStep& s = data_.steps[next_];
    next_ = (next_ + 1) % data_.steps.size();
    owed_ += data_.frameSeconds;
    while (owed_ >= data_.stepSeconds - 1e-9) {
        owed_ -= data_.stepSeconds;
        physicsStep(s);
    }
    // The frame's casts: the enemy's line of sight, his voice's occlusion
    // line, the player's view ray and, on a footstep, the floor under him.
    line(s.eyes, s.player, data_.sightMask);
    line(s.corrector, s.listener, data_.occlusionMask);
    if (data_.viewDistance > 0) line(s.viewOrigin, s.viewOrigin + s.viewDirection * data_.viewDistance, data_.viewMask);
    if (s.footstep) line(s.eyes, s.enemy + glm::vec3(0, -2, 0), data_.floorMask);

    // The agent: the path to the destination the sight gave it, then its walk
    // along the surface.
    if (!query_) return;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(&s.enemy.x, searchExtents, navigation_->filter(), &startRef, start);
    query_->findNearestPoly(&s.target.x, searchExtents, navigation_->filter(), &endRef, end);
    if (!startRef || !endRef) return;
    dtPolyRef polys[maxPolys];
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, start, end, navigation_->filter(), polys, &count, maxPolys);
    if (dtStatusFailed(status) || count == 0) return;
    if (dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef)
        query_->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    float corners[maxPolys * 3];
    int ncorners = 0;
    query_->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &ncorners, maxPolys, 0);
    benchmark::DoNotOptimize(ncorners);
    glm::vec3 toward = ncorners > 1 ? glm::vec3(corners[3], corners[4], corners[5]) - s.enemy : glm::vec3(0);
    const float len = glm::length(toward);
    const glm::vec3 at = len > 1e-6f ? s.enemy + toward * (std::min(len, s.agentStep) / len) : s.enemy;
    dtPolyRef from = 0;
    float nearest[3], result[3];
    query_->findNearestPoly(&s.enemy.x, searchExtents, navigation_->filter(), &from, nearest);
    if (!from) return;
    dtPolyRef visited[16];
    int nvisited = 0;
    query_->moveAlongSurface(from, nearest, &at.x, navigation_->filter(), result, visited, &nvisited, 16);
    float h = result[1];
    if (nvisited > 0) query_->getPolyHeight(visited[nvisited - 1], result, &h);
    benchmark::DoNotOptimize(h);
}

void BareChase::physicsStep(const ChaseStep& s) {
    // The moving bodies where the game put them: the enemy, his bones, the player.
    for (size_t i = 0; i < data_.moving.size() && i < s.poses.size(); ++i) {
        auto* body = static_cast<btRigidBody*>(bodyObjects_[static_cast<size_t>(data_.moving[i])]);
        const btTransform t = toBt(s.poses[i]);
        body->getMotionState()->setWorldTransform(t);
        body->setWorldTransform(t);
    }
    // The player's controller: out of any overlap, then down onto the ground.
    const btTransform at(btQuaternion::getIdentity(), toBt(s.capsuleCenter));
    probe_->setWorldTransform(at);
    Penetration<Tag> penetration;
    penetration.self = player_;
    penetration.mask = data_.playerMask;
    world_->contactTest(probe_.get(), penetration);
    Sweep<Tag> ground(player_, data_.playerMask);
    btTransform down = at;
    down.getOrigin() += btVector3(0, -0.35f, 0);
    world_->convexSweepTest(capsule_.get(), at, down, ground, 0);
    benchmark::DoNotOptimize(ground.m_closestHitFraction);
    // The sight gives the agent the player's position as its destination at every step.
    if (query_) {
        dtPolyRef ref = 0;
        float nearest[3];
        query_->findNearestPoly(&s.target.x, searchExtents, navigation_->filter(), &ref, nearest);
        benchmark::DoNotOptimize(ref);
    }
    for (int i = 0; i < data_.substeps; ++i) world_->stepSimulation(data_.stepSeconds / data_.substeps, 0);
    // Trigger and contact pairs, read from the manifolds as the engine does.
    int touching = 0;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() <= 0) {
                ++touching;
                break;
            }
    }
    benchmark::DoNotOptimize(touching);
}

void BareChase::line(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask) {
    Ray<Tag> ray(toBt(from), toBt(to), mask);
    world_->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    benchmark::DoNotOptimize(ray.m_closestHitFraction);
}


}  // namespace bench
