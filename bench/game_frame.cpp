// The game scene's headless frame (assets/scenes/EscenaJuego.json, set up as
// the game does), against a bare program doing the frame's library work on the
// same data: the same Bullet world stepped the same way, the navigation
// queries of the same agents, and the casts the frame issues (the view ray of
// `Vista`, the player's penetration test and ground sweep). The ratio of the
// two is printed after both have run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/matrix_transform.hpp>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <unistd.h>

#include "app/GameSetup.h"
#include "bench/bare/RunTimes.h"
#include "platform/app/CommandLine.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Vista.h"

namespace {

using platform::vec3;

constexpr double frameSeconds = 1.0 / 60.0;
// Frames run before timing: first runs, the opening seconds of the scene
// (whose frames cost more for a while), settling.
constexpr int warmUpFrames = 600;

// ---- The game ------------------------------------------------------------------

std::unique_ptr<platform::Engine> loadGame() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("encerrado-bench-" + std::to_string(::getpid()));
    platform::DataFolder::set(folder);
    platform::Log::setQuiet(true);
    platform::EngineOptions options;
    options.assets = ENCERRADO_ASSETS_DIR;
    options.headless = true;
    auto engine = std::make_unique<platform::Engine>(options);
    std::vector<std::string> errors;
    auto project = platform::Project::load(std::filesystem::path(ENCERRADO_ASSETS_DIR) / "project.json", errors);
    if (!project) {
        std::fprintf(stderr, "project.json: %s\n", errors.empty() ? "unreadable" : errors.front().c_str());
        return nullptr;
    }
    engine->setProject(std::move(*project));
    encerrado::setupGame(*engine, platform::CommandLine{});
    if (!engine->scenes().loadFileNow("scenes/EscenaJuego.json", "EscenaJuego")) {
        for (auto& e : engine->scenes().lastErrors()) std::fprintf(stderr, "%s\n", e.c_str());
        return nullptr;
    }
    for (int i = 0; i < warmUpFrames; ++i) engine->runFrame(frameSeconds);
    return engine;
}

// ---- What the bare program takes from the scene ---------------------------------

struct ShapeData {
    platform::ShapeKind kind;
    glm::mat4 frame;
    vec3 size;
    std::vector<vec3> triangles;
    bool trigger;
    int layer;
};

struct BodyData {
    float mass;
    bool kinematic;
    int layer;
    glm::mat4 pose;
    std::vector<ShapeData> shapes;
};

struct AgentData {
    vec3 from, to;
};

struct SceneData {
    std::vector<ShapeData> statics;
    std::vector<BodyData> bodies;
    std::uint32_t masks[32] = {};
    // The player's capsule and its casts.
    vec3 capsuleCenter{0};
    float capsuleRadius = 0.3f, capsuleHeight = 1.8f;
    std::uint32_t playerMask = 0;
    int playerShape = -1;  // among statics: the capsule itself, which its casts ignore
    // The view ray.
    vec3 viewOrigin{0}, viewDirection{0, 0, 1};
    float viewDistance = 0;
    std::uint32_t viewMask = 0;
    std::vector<vec3> navigationTriangles;
    std::vector<AgentData> agents;
};

ShapeData shapeOf(const platform::Collider& c) {
    const platform::ColliderDebugShape d = c.debugShape();
    return {d.kind, d.frame, d.size, d.triangles, d.trigger, c.object().layer()};
}

SceneData extract(platform::Engine& engine) {
    SceneData out;
    auto* world = platform::PhysicsWorld::of(engine);
    for (int layer = 0; layer < 32; ++layer) out.masks[layer] = world->layerMatrix().maskFor(layer);
    std::map<const platform::RigidBody*, size_t> bodyIndex;
    auto* controller = engine.findObjectOfType<platform::FirstPersonController>();
    const platform::Collider* playerCapsule = controller ? controller->getComponent<platform::CapsuleCollider>() : nullptr;
    for (platform::Collider* c : engine.findObjectsOfType<platform::Collider>()) {
        if (!c->inWorld()) continue;
        const platform::RigidBody* body = c->attachedRigidBody();
        if (!body || c->isTrigger()) {
            if (c == playerCapsule) out.playerShape = static_cast<int>(out.statics.size());
            out.statics.push_back(shapeOf(*c));
            continue;
        }
        auto [it, added] = bodyIndex.emplace(body, out.bodies.size());
        if (added) {
            const platform::Transform& t = body->transform();
            out.bodies.push_back({body->mass(), body->isKinematic(), body->object().layer(),
                                  glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation()), {}});
        }
        out.bodies[it->second].shapes.push_back(shapeOf(*c));
    }
    if (playerCapsule) {
        out.capsuleCenter = playerCapsule->worldCenter();
        out.capsuleRadius = static_cast<const platform::CapsuleCollider*>(playerCapsule)->worldRadius();
        out.capsuleHeight = static_cast<const platform::CapsuleCollider*>(playerCapsule)->worldHeight();
        out.playerMask = world->layerMatrix().maskFor(controller->object().layer());
    }
    if (auto* vista = engine.findObjectOfType<encerrado::Vista>()) {
        out.viewOrigin = vista->transform().position();
        out.viewDirection = vista->transform().forward();
        out.viewDistance = vista->distancia_minima;
        out.viewMask = engine.project().layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
    }
    if (auto* mesh = engine.subsystem<platform::NavigationMesh>()) out.navigationTriangles = mesh->debugTriangles();
    for (platform::NavigationAgent* a : engine.findObjectsOfType<platform::NavigationAgent>()) {
        if (!a->isActiveAndEnabled()) continue;
        const vec3 p = a->transform().position();
        // One frame's walk ahead along its heading, as a moving agent asks.
        out.agents.push_back({p, p + a->transform().forward() * (a->speed * static_cast<float>(frameSeconds))});
    }
    return out;
}

// ---- The bare program --------------------------------------------------------------

btTransform toBt(const glm::mat4& m) {
    btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
    return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

// What the engine's pair filter decides, without its components: triggers meet
// everything, solids meet only dynamic bodies, and the layer matrix has a say.
struct BareTag {
    int layer;
    bool trigger;
    bool dynamic;
};

struct BareFilter : btOverlapFilterCallback {
    const std::uint32_t* masks;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const BareTag*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* b = static_cast<const BareTag*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!a || !b) return false;
        if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
        return (masks[a->layer] & (std::uint32_t{1} << b->layer)) != 0;
    }
};

struct BareSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    std::uint32_t mask;
    BareSweep(const btCollisionObject* s, std::uint32_t m)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* tag = static_cast<const BareTag*>(o->getUserPointer());
        return o != self && tag && !tag->trigger && (mask & (std::uint32_t{1} << tag->layer));
    }
};

struct BarePenetration : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    const btCollisionObject* probe;
    std::uint32_t mask;
    btScalar deepest = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* tag = static_cast<const BareTag*>(o->getUserPointer());
        return o != self && tag && !tag->trigger && (mask & (std::uint32_t{1} << tag->layer));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        deepest = std::min(deepest, cp.getDistance());
        return 0;
    }
};

struct BareRay : btCollisionWorld::ClosestRayResultCallback {
    std::uint32_t mask;
    BareRay(const btVector3& from, const btVector3& to, std::uint32_t m) : ClosestRayResultCallback(from, to), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* tag = static_cast<const BareTag*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        return tag && (mask & (std::uint32_t{1} << tag->layer));
    }
};

class BareProgram {
public:
    explicit BareProgram(const SceneData& data) : data_(data) {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
        world_->setGravity(btVector3(0, platform::PhysicsWorld::gravityY, 0));
        world_->setForceUpdateAllAabbs(false);
        filter_.masks = data.masks;
        world_->getPairCache()->setOverlapFilterCallback(&filter_);
        tags_.reserve(data.statics.size() + data.bodies.size());
        for (size_t i = 0; i < data.statics.size(); ++i) {
            const ShapeData& s = data.statics[i];
            auto object = std::make_unique<btCollisionObject>();
            if (s.kind == platform::ShapeKind::Mesh || s.kind == platform::ShapeKind::ConvexMesh) {
                object->setCollisionShape(shape(s, true));
                object->setWorldTransform(btTransform::getIdentity());
            } else {
                object->setCollisionShape(shape(s, false));
                object->setWorldTransform(toBt(s.frame));
            }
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
        for (const BodyData& b : data.bodies) {
            auto compound = std::make_unique<btCompoundShape>();
            const btTransform pose = toBt(b.pose);
            for (const ShapeData& s : b.shapes) compound->addChildShape(pose.inverse() * toBt(s.frame), shape(s, false));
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
            shapes_.push_back(std::move(compound));
            motions_.push_back(std::move(motion));
            objects_.push_back(std::move(body));
        }
        capsule_ = std::make_unique<btCapsuleShape>(data.capsuleRadius,
                                                    std::max(0.0f, data.capsuleHeight - 2 * data.capsuleRadius));
        probe_.setCollisionShape(capsule_.get());
        buildNavigation();
    }

    ~BareProgram() {
        for (auto& o : objects_) world_->removeCollisionObject(o.get());
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
    }

    bool navigationReady() const { return query_ != nullptr; }
    size_t objectCount() const { return objects_.size(); }

    void frame() {
        owed_ += frameSeconds;
        while (owed_ >= platform::PhysicsWorld::stepSeconds - 1e-9) {
            owed_ -= platform::PhysicsWorld::stepSeconds;
            physicsStep();
        }
        viewRay();
        navigation();
    }

private:
    btCollisionShape* shape(const ShapeData& s, bool worldTriangles) {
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
                for (const vec3& p : s.triangles) {
                    const vec3 q = vec3(back * glm::vec4(p, 1));
                    hull->addPoint(btVector3(q.x, q.y, q.z), false);
                }
                hull->recalcLocalAabb();
                made = std::move(hull);
                break;
            }
            case platform::ShapeKind::Mesh: {
                auto mesh = std::make_unique<btTriangleMesh>();
                for (size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
                    const vec3 &a = s.triangles[i], &b = s.triangles[i + 1], &c = s.triangles[i + 2];
                    mesh->addTriangle(btVector3(a.x, a.y, a.z), btVector3(b.x, b.y, b.z), btVector3(c.x, c.y, c.z));
                }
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

    void physicsStep() {
        // The player's controller: out of any overlap, then down onto the ground.
        const btTransform at(btQuaternion::getIdentity(),
                             btVector3(data_.capsuleCenter.x, data_.capsuleCenter.y, data_.capsuleCenter.z));
        probe_.setWorldTransform(at);
        BarePenetration penetration;
        penetration.self = player_;
        penetration.probe = &probe_;
        penetration.mask = data_.playerMask;
        world_->contactTest(&probe_, penetration);
        BareSweep ground(player_, data_.playerMask);
        btTransform down = at;
        down.getOrigin() += btVector3(0, -0.35f, 0);
        world_->convexSweepTest(capsule_.get(), at, down, ground, 0);
        benchmark::DoNotOptimize(ground.m_closestHitFraction);

        for (int i = 0; i < platform::PhysicsWorld::substeps; ++i)
            world_->stepSimulation(platform::PhysicsWorld::substepSeconds, 0);
        // Trigger and contact pairs, read from the manifolds as the engine does.
        int touching = 0;
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (m->getContactPoint(k).getDistance() <= 0) {
                    ++touching;
                    break;
                }
        }
        benchmark::DoNotOptimize(touching);
    }

    void viewRay() {
        if (data_.viewDistance <= 0) return;
        const vec3 o = data_.viewOrigin, e = o + data_.viewDirection * data_.viewDistance;
        BareRay ray(btVector3(o.x, o.y, o.z), btVector3(e.x, e.y, e.z), data_.viewMask);
        world_->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
        benchmark::DoNotOptimize(ray.m_closestHitFraction);
    }

    void navigation() {
        if (!query_) return;
        const float extents[3] = {2.0f, 4.0f, 2.0f};
        for (const AgentData& a : data_.agents) {
            dtPolyRef start = 0;
            float nearest[3], result[3];
            query_->findNearestPoly(&a.from.x, extents, &navFilter_, &start, nearest);
            if (!start) continue;
            dtPolyRef visited[16];
            int count = 0;
            query_->moveAlongSurface(start, nearest, &a.to.x, &navFilter_, result, visited, &count, 16);
            float h = result[1];
            if (count > 0) query_->getPolyHeight(visited[count - 1], result, &h);
            benchmark::DoNotOptimize(h);
        }
    }

    // A Detour mesh over the engine's navigation mesh triangles: the same
    // surface, built once with the engine's cell sizes.
    void buildNavigation() {
        const auto& t = data_.navigationTriangles;
        if (t.size() < 3) return;
        std::vector<float> verts;
        std::vector<int> tris;
        for (const vec3& p : t) verts.insert(verts.end(), {p.x, p.y, p.z});
        for (int i = 0; i + 2 < static_cast<int>(t.size()); i += 3) tris.insert(tris.end(), {i, i + 1, i + 2});
        const int nverts = static_cast<int>(t.size()), ntris = nverts / 3;
        std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_WALKABLE_AREA);
        const platform::NavigationMesh::Settings s;
        rcConfig cfg{};
        cfg.cs = s.cellSize;
        cfg.ch = s.cellHeight;
        cfg.walkableSlopeAngle = s.agentMaxSlope;
        cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
        cfg.walkableRadius = 0;  // the triangles are eroded already
        cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
        cfg.maxSimplificationError = 1.3f;
        cfg.minRegionArea = 8 * 8;
        cfg.mergeRegionArea = 20 * 20;
        cfg.maxVertsPerPoly = 6;
        cfg.detailSampleDist = cfg.cs * 6;
        cfg.detailSampleMaxError = cfg.ch;
        rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
        cfg.bmax[1] += s.agentHeight;
        rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
        rcContext ctx(false);
        rcHeightfield* solid = rcAllocHeightfield();
        rcCompactHeightfield* compact = rcAllocCompactHeightfield();
        rcContourSet* contours = rcAllocContourSet();
        rcPolyMesh* polys = rcAllocPolyMesh();
        rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
        bool ok = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
                  rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                                       cfg.walkableClimb) &&
                  rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
                  rcBuildDistanceField(&ctx, *compact) &&
                  rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
                  rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
                  rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) &&
                  rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                        *detail) &&
                  polys->npolys > 0;
        if (ok) {
            for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = 1;
            dtNavMeshCreateParams params{};
            params.verts = polys->verts;
            params.vertCount = polys->nverts;
            params.polys = polys->polys;
            params.polyAreas = polys->areas;
            params.polyFlags = polys->flags;
            params.polyCount = polys->npolys;
            params.nvp = polys->nvp;
            params.detailMeshes = detail->meshes;
            params.detailVerts = detail->verts;
            params.detailVertsCount = detail->nverts;
            params.detailTris = detail->tris;
            params.detailTriCount = detail->ntris;
            params.walkableHeight = s.agentHeight;
            params.walkableRadius = s.agentRadius;
            params.walkableClimb = s.agentMaxClimb;
            rcVcopy(params.bmin, polys->bmin);
            rcVcopy(params.bmax, polys->bmax);
            params.cs = cfg.cs;
            params.ch = cfg.ch;
            params.buildBvTree = true;
            unsigned char* navData = nullptr;
            int size = 0;
            if (dtCreateNavMeshData(&params, &navData, &size)) {
                mesh_ = dtAllocNavMesh();
                if (dtStatusFailed(mesh_->init(navData, size, DT_TILE_FREE_DATA))) {
                    dtFree(navData);
                } else {
                    query_ = dtAllocNavMeshQuery();
                    if (dtStatusFailed(query_->init(mesh_, 2048))) {
                        dtFreeNavMeshQuery(query_);
                        query_ = nullptr;
                    }
                }
            }
        }
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
        navFilter_.setIncludeFlags(1);
    }

    const SceneData& data_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    BareFilter filter_;
    std::vector<BareTag> tags_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btTriangleMesh>> meshes_;
    std::vector<std::unique_ptr<btMotionState>> motions_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::unique_ptr<btCapsuleShape> capsule_;
    btCollisionObject probe_;
    const btCollisionObject* player_ = nullptr;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter navFilter_;
    double owed_ = 0;
};

// ---- The two benchmarks ----------------------------------------------------------


void GameSceneHeadlessFrame(benchmark::State& state) {
    auto engine = loadGame();
    if (!engine) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    int objects = 0;
    engine->forEachObject([&](platform::SceneObject&) { ++objects; }, true);
    for (auto _ : state) engine->runFrame(frameSeconds);
    state.counters["objects"] = objects;
}
BENCHMARK(GameSceneHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BareProgramOfTheGameFrame(benchmark::State& state) {
    auto engine = loadGame();
    if (!engine) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    const SceneData data = extract(*engine);
    engine.reset();
    BareProgram bare(data);
    if (!bare.navigationReady()) state.SkipWithError("no navigation mesh for the bare program");
    for (auto _ : state) bare.frame();
    state.counters["bodies"] = static_cast<double>(bare.objectCount());
    state.counters["agents"] = static_cast<double>(data.agents.size());
}
BENCHMARK(BareProgramOfTheGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto game = reporter.times.find("GameSceneHeadlessFrame");
    auto bare = reporter.times.find("BareProgramOfTheGameFrame");
    if (game != reporter.times.end() && bare != reporter.times.end() && bare->second.real > 0)
        std::printf("game frame / bare program: %.1f us / %.1f us = %.2fx\n", game->second.real, bare->second.real,
                    game->second.real / bare->second.real);
    return 0;
}
