/*
 * Replays recorded chase steps on plain Bullet and Detour to measure their cost. The constructor
 * builds the collision world, the controller's capsule and the navigation mesh from the recording.
 * Each frame takes the next recorded step, runs the physics steps that are due, casts the frame's
 * rays, then finds a path and walks one stretch of it. The walk's result is not carried over: the
 * enemy's position in the next frame comes from the recording again.
 */
#include "bench/bare/BareChase.h"

#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "bench/bare/BareBulletParts.h"
#include "bench/bare/BareDetourMesh.h"

namespace bench {

namespace {

constexpr int maxPolys = 512;
// Half extents of the search box: 2 to each side and 4 up and down from the point.
const float searchExtents[3] = {2.0f, 4.0f, 2.0f};

using namespace bare;

}  // namespace

struct BareChase::Filter : PairFilter<Tag> {};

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
    // The filter keeps a pointer to the caller's masks, not a copy, so they must outlive the
    // world.
    filter_->masks = data.masks;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // One tag for each static and each body, so the vector never grows while user pointers refer
    // into it.
    tags_.reserve(data.statics.size() + data.bodies.size());
    player_ = addStatics(*world_, data, tags_, objects_,
                         [this](const ChaseShape& s, bool worldTriangles) { return shape(s, worldTriangles); });
    for (size_t i = 0; i < data.bodies.size(); ++i) {
        const ChaseBody& b = data.bodies[i];
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform pose = toBt(b.pose);
        // Shape frames are in world space, and the inverse pose brings them into the body's:
        // without rotation, a body at x = 5 and a shape at x = 6 give a child at x = 1.
        for (const ChaseShape& s : b.shapes) compound->addChildShape(pose.inverse() * toBt(s.frame), shape(s, false));
        btVector3 inertia(0, 0, 0);
        // Mass 0 is what Bullet expects of a kinematic body. A dynamic one recorded without mass
        // gets 0.001, or it would count as static.
        const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-3f);
        if (mass > 0) compound->calculateLocalInertia(mass, inertia);
        auto motion = std::make_unique<btDefaultMotionState>(pose);
        auto body = std::make_unique<btRigidBody>(mass, motion.get(), compound.get(), inertia);
        if (b.kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // Its motion comes from outside, so it must not fall asleep and have its pairs
            // skipped.
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        tags_.push_back({b.layer, false, !b.kinematic});
        body->setUserPointer(&tags_.back());
        world_->addRigidBody(body.get(), static_cast<int>(1u << b.layer), static_cast<int>(data.masks[b.layer]));
        // A body marked as the player takes the place of one found among the statics.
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
    // The world must let go of the objects while both still exist.
    for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

btCollisionShape* BareChase::shape(const ChaseShape& s, bool worldTriangles) {
    return makeShape(s, worldTriangles, shapes_, meshes_);
}

void BareChase::frame() {
    const ChaseStep& s = data_.steps[next_];
    // Wraps round after the last step, so the replay can run for any number of frames; the
    // recording needs at least one step.
    next_ = (next_ + 1) % data_.steps.size();
    owed_ += data_.frameSeconds;
    // Time left over is carried to the next frame. With frames of 0.016 and steps of 0.02, the
    // first frame runs no step and the second runs one, leaving 0.012. The small tolerance keeps
    // rounding from delaying a step that is just due.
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
    // A reference of 0 means that no polygon lay within the search box.
    if (!startRef || !endRef) return;
    dtPolyRef polys[maxPolys];
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, start, end, navigation_->filter(), polys, &count, maxPolys);
    if (dtStatusFailed(status) || count == 0) return;
    // When the path stops short of the destination, the end is moved to the nearest point of the
    // last polygon reached, so that the straight path ends inside the corridor.
    if (dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef)
        query_->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    float corners[maxPolys * 3];
    int ncorners = 0;
    query_->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &ncorners, maxPolys, 0);
    benchmark::DoNotOptimize(ncorners);
    // Corner 0 is the start, so the walk heads for corner 1, held in floats 3 to 5. With a single
    // corner there is nowhere to go.
    glm::vec3 toward = ncorners > 1 ? glm::vec3(corners[3], corners[4], corners[5]) - s.enemy : glm::vec3(0);
    const float len = glm::length(toward);
    // Goes at most agentStep and never past the corner: a length of 2 with a step of 0.1 covers a
    // twentieth of the way, a length of 0.05 all of it. The length test avoids dividing by zero.
    const glm::vec3 at = len > 1e-6f ? s.enemy + toward * (std::min(len, s.agentStep) / len) : s.enemy;
    dtPolyRef from = 0;
    float nearest[3], result[3];
    query_->findNearestPoly(&s.enemy.x, searchExtents, navigation_->filter(), &from, nearest);
    if (!from) return;
    dtPolyRef visited[16];
    int nvisited = 0;
    query_->moveAlongSurface(from, nearest, &at.x, navigation_->filter(), result, visited, &nvisited, 16);
    float h = result[1];
    // moveAlongSurface does not fit its result to the surface's height, so that is read from the
    // last polygon visited; if this fails, h keeps the result's own.
    if (nvisited > 0) query_->getPolyHeight(visited[nvisited - 1], result, &h);
    benchmark::DoNotOptimize(h);
}

void BareChase::physicsStep(const ChaseStep& s) {
    // The moving bodies where the game put them: the enemy, his bones, the player.
    for (size_t i = 0; i < data_.moving.size() && i < s.poses.size(); ++i) {
        auto* body = static_cast<btRigidBody*>(bodyObjects_[static_cast<size_t>(data_.moving[i])]);
        const btTransform t = toBt(s.poses[i]);
        // Both are needed: Bullet rereads a kinematic body's pose from its motion state when
        // stepping, while the casts before that use the body's own transform.
        body->getMotionState()->setWorldTransform(t);
        body->setWorldTransform(t);
    }
    controllerCasts<Tag>(*world_, *probe_, *capsule_, player_, s.capsuleCenter, data_.playerMask);
    // The sight gives the agent the player's position as its destination at every step.
    if (query_) {
        dtPolyRef ref = 0;
        float nearest[3];
        query_->findNearestPoly(&s.target.x, searchExtents, navigation_->filter(), &ref, nearest);
        benchmark::DoNotOptimize(ref);
    }
    // Equal parts of the step, each run as a single substep because of the 0.
    for (int i = 0; i < data_.substeps; ++i) world_->stepSimulation(data_.stepSeconds / data_.substeps, 0);
    // Trigger and contact pairs, read from the manifolds as the engine does.
    readContacts(*dispatcher_);
}

void BareChase::line(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask) {
    castLine<Tag>(*world_, from, to, mask);
}


}  // namespace bench
