// The game scene's headless frame (assets/scenes/EscenaJuego.json, set up as
// the game does), against a bare program doing the frame's library work on the
// same data: the same Bullet world stepped the same way, the navigation
// queries of the same agents, and the casts the frame issues (the view ray of
// `Vista`, the player's penetration test and ground sweep). The ratio of the
// two is printed after both have run.
//
// The bare casts are the engine's: the same upright capsule at the same
// centre, the same sweep length (the step height and the skin), the same
// callbacks that leave out the player and what it carries before Bullet
// tests them (else the capsule meets itself, wholly inside, and Bullet
// solves that deep overlap every step), the same shapes and margins. Each
// side prints what its casts found (hits per step, distances) to set beside
// the other's.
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
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <unistd.h>

#include "app/GameSetup.h"
#include "bench/bare/BareDetourMesh.h"
#include "bench/bare/RunTimes.h"
#include "bench/game/GameScene.h"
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

using bench::BareDetourMesh;
using platform::vec3;

constexpr double frameSeconds = 1.0 / 60.0;
// Frames run before timing: first runs, the opening seconds of the scene
// (whose frames cost more for a while), settling.
constexpr int warmUpFrames = 600;
// The controller's gap to what it walks on.
constexpr float skin = 0.01f;

// ---- The game ------------------------------------------------------------------

std::unique_ptr<platform::Engine> loadGame() {
    // Both benchmarks start here, so the scene the bare program copies has run through the same
    // 600 frames, 10 seconds of game time, as the one the engine is timed on.
    auto engine = bench::loadGameScene();
    if (!engine) return nullptr;
    for (int i = 0; i < warmUpFrames; ++i) engine->runFrame(frameSeconds);
    return engine;
}

// ---- What the bare program takes from the scene ---------------------------------

struct ShapeData {
    platform::ShapeKind kind;
    glm::mat4 frame;
    // Read according to the kind: full side lengths for a box, the radius in x for a sphere, the
    // radius in x and the total height in y for a capsule. The two mesh kinds take their points
    // from the triangles instead.
    vec3 size;
    std::vector<vec3> triangles;  // world space
    bool trigger;
    int layer;
    int axis;     // a capsule's: 0 x, 1 y, 2 z
    bool caster;  // on the player or below it: its own casts never see it
};

// One rigid body with its solid colliders gathered under it. Its trigger colliders are not here:
// they go among the statics.
struct BodyData {
    float mass;
    bool kinematic;
    int layer;
    bool caster;
    // Position and rotation only; the transform's scale is left out, since a rigid body's pose
    // cannot hold one.
    glm::mat4 pose;
    std::vector<ShapeData> shapes;
};

// Start and target of one agent's query in world space. They stay the same from frame to frame, so
// the bare program repeats the same searches.
struct AgentData {
    vec3 from, to;
};

// Plain values copied out of the engine, which lets the engine be destroyed before the bare
// program is timed. BareProgram keeps a reference to this and a pointer to its masks, so it has to
// outlive that program.
struct SceneData {
    std::vector<ShapeData> statics;
    std::vector<BodyData> bodies;
    // One row of bits per layer: bit b of masks[a] is set when layer a meets layer b. A row of
    // binary 100 meets layer 2 and nothing else.
    std::uint32_t masks[32] = {};
    // The player's capsule and its casts.
    vec3 capsuleCenter{0};
    float capsuleRadius = 0.3f, capsuleHeight = 1.8f, stepOffset = 0.3f;
    std::uint32_t playerMask = 0;
    // The view ray.
    vec3 viewOrigin{0}, viewDirection{0, 0, 1};
    // Stays 0 when the scene has no `Vista`, and viewRay() then casts nothing.
    float viewDistance = 0;
    std::uint32_t viewMask = 0;
    std::vector<vec3> navigationTriangles;
    std::vector<AgentData> agents;
};

// What the casts of the player's controller leave out: the player and all below it.
bool below(const platform::SceneObject& o, const platform::FirstPersonController* controller) {
    // Without a controller there are no casts to leave anything out of, so nothing counts as the
    // caster's.
    return controller && o.transform().isChildOf(controller->transform());
}

ShapeData shapeOf(const platform::Collider& c, const platform::FirstPersonController* controller) {
    const platform::ColliderDebugShape d = c.debugShape();
    int axis = 1;
    // Colliders that are not capsules keep axis 1, which shape() does not read for them.
    if (auto* capsule = dynamic_cast<const platform::CapsuleCollider*>(&c)) axis = static_cast<int>(capsule->direction());
    return {d.kind, d.frame, d.size, d.triangles, d.trigger, c.object().layer(), axis, below(c.object(), controller)};
}

// Reads the scene as the warm-up left it, in two groups: colliders that stand alone or are
// triggers become static objects, and the solid ones are collected under their rigid body. The
// controller is looked up before the loop because each shape and body has to know whether it
// belongs to the caster.
SceneData extract(platform::Engine& engine) {
    SceneData out;
    auto* world = platform::PhysicsWorld::of(engine);
    for (int layer = 0; layer < 32; ++layer) out.masks[layer] = world->layerMatrix().maskFor(layer);
    std::map<const platform::RigidBody*, size_t> bodyIndex;
    auto* controller = engine.findObjectOfType<platform::FirstPersonController>();
    const platform::Collider* playerCapsule = controller ? controller->getComponent<platform::CapsuleCollider>() : nullptr;
    for (platform::Collider* c : engine.findObjectsOfType<platform::Collider>()) {
        // Colliders outside the physics world take no part in the engine's step, so copying them
        // would give the bare world more work than the engine has.
        if (!c->inWorld()) continue;
        const platform::RigidBody* body = c->attachedRigidBody();
        // A trigger is placed as an object of its own even when a body carries it. Inside the
        // body's compound it would turn solid, as contact response is set per object and not per
        // child shape.
        if (!body || c->isTrigger()) {
            out.statics.push_back(shapeOf(*c, controller));
            continue;
        }
        // The index offered is the place the body would take if it is new. For a body with two
        // solid colliders, the first one adds the body and the second finds the entry already
        // there and only adds its shape.
        auto [it, added] = bodyIndex.emplace(body, out.bodies.size());
        if (added) {
            const platform::Transform& t = body->transform();
            out.bodies.push_back({body->mass(), body->isKinematic(), body->object().layer(),
                                  below(body->object(), controller),
                                  glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation()), {}});
        }
        out.bodies[it->second].shapes.push_back(shapeOf(*c, controller));
    }
    // The static_casts below hold because this pointer was obtained as a CapsuleCollider, and it
    // is set only when there is a controller to read.
    if (playerCapsule) {
        out.capsuleCenter = playerCapsule->worldCenter();
        out.capsuleRadius = static_cast<const platform::CapsuleCollider*>(playerCapsule)->worldRadius();
        out.capsuleHeight = static_cast<const platform::CapsuleCollider*>(playerCapsule)->worldHeight();
        out.stepOffset = controller->stepOffset;
        out.playerMask = world->layerMatrix().maskFor(controller->object().layer());
    }
    if (auto* vista = engine.findObjectOfType<encerrado::Vista>()) {
        out.viewOrigin = vista->transform().position();
        out.viewDirection = vista->transform().forward();
        out.viewDistance = vista->distancia_minima;
        // The same four layers as in enginesCasts(). Change both lists together, or the two
        // programs' view hits no longer compare.
        out.viewMask = engine.project().layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
    }
    if (auto* mesh = engine.subsystem<platform::NavigationMesh>()) out.navigationTriangles = mesh->debugTriangles();
    for (platform::NavigationAgent* a : engine.findObjectsOfType<platform::NavigationAgent>()) {
        // Disabled agents are left out, so the agents counter tells how many queries a bare frame
        // makes.
        if (!a->isActiveAndEnabled()) continue;
        // At a speed of 3 m/s the target lies 3 / 60 = 0.05 m ahead.
        const vec3 p = a->transform().position();
        // One frame's walk ahead along its heading, as a moving agent asks.
        out.agents.push_back({p, p + a->transform().forward() * (a->speed * static_cast<float>(frameSeconds))});
    }
    return out;
}

// ---- The bare program --------------------------------------------------------------

btTransform toBt(const glm::mat4& m) {
    // glm indexes by column and then row, while btMatrix3x3 takes its nine values row by row.
    // Hence m[1][0], column 1 of row 0, comes second; passing the values in glm's order would
    // transpose the rotation.
    btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
    return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

// What the engine's pair filter decides, without its components: triggers meet
// everything, solids meet only dynamic bodies, and the layer matrix has a say.
struct BareTag {
    // Used as a shift count on 32-bit masks, so it has to lie between 0 and 31.
    int layer;
    bool trigger;
    bool dynamic;
    bool caster;  // the player's own: its controller's casts leave it out
};

// Every object BareProgram adds to the world carries a pointer to its BareTag as user pointer. The
// callbacks see only the proxy, so they reach the tag through the collision object; an object
// without one gives null, which they treat as no collision.
const BareTag* tagOf(const btBroadphaseProxy* proxy) {
    return static_cast<const BareTag*>(static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
}

struct BareFilter : btOverlapFilterCallback {
    const std::uint32_t* masks;
    // Once installed in the pair cache this replaces Bullet's own test of groups and masks. Pairs
    // refused here never reach the narrow phase, so the filter decides how much contact work a
    // step holds.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const BareTag *a = tagOf(p0), *b = tagOf(p1);
        if (!a || !b) return false;
        // Kinematic bodies carry dynamic = false, so a kinematic door against a static wall is
        // dropped here, while either of them against a trigger goes on to the layer test.
        if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
        return (masks[a->layer] & (std::uint32_t{1} << b->layer)) != 0;
    }
};

// What the controller's casts meet: solids on its mask's layers, not its own.
bool solidFor(const btBroadphaseProxy* proxy, std::uint32_t mask) {
    const BareTag* tag = tagOf(proxy);
    return tag && !tag->caster && !tag->trigger && (mask & (std::uint32_t{1} << tag->layer));
}

// The engine's sweep: the closest surface met, leaving out those the capsule
// moves away from or along.
struct BareSweep : btCollisionWorld::ConvexResultCallback {
    std::uint32_t mask;
    // Unit length is expected: the limit on the dot product in addSingleResult() is meant as a
    // cosine.
    btVector3 direction;
    btVector3 normal{0, 0, 0};
    BareSweep(std::uint32_t m, const btVector3& d) : mask(m), direction(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return solidFor(proxy, mask); }
    // Bullet calls this for each candidate surface, in no promised order of distance. Returning
    // the unchanged fraction rejects the candidate and leaves the sweep looking as far as before;
    // returning the new one shortens the search to what is nearer.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A zero normal cannot be normalised and says nothing about which way the surface faces.
        if (n.fuzzyZero()) return m_closestHitFraction;
        n.normalize();
        // Sweeping down, a floor with normal (0, 1, 0) gives -1 and is kept, while a wall with
        // normal (1, 0, 0) gives 0 and is passed over. Without this a capsule resting against a
        // wall would stop at the wall and miss the ground below.
        if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = n;
        return r.m_hitFraction;
    }
};

// Keeps the deepest overlap of the probe and turns it into the push that undoes it. Contacts at
// zero or positive distance change nothing, so the push stays zero when the probe overlaps
// nothing.
struct BarePenetration : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    std::uint32_t mask;
    btVector3 push{0, 0, 0};
    btScalar deepest = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override { return solidFor(proxy, mask); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar d = cp.getDistance();
        if (d < deepest) {
            deepest = d;
            // Bullet's normal points from the second object towards the first, and the probe may
            // come as either. Flipping it in the second case makes it point out of the obstacle
            // towards the probe.
            const btVector3 n = w0->getCollisionObject() == probe ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            // The distance is negative in an overlap, so d = -0.02 gives a push of 0.02 along the
            // normal.
            push = n * -d;
        }
        return 0;
    }
};

struct BareRay : btCollisionWorld::ClosestRayResultCallback {
    std::uint32_t mask;
    BareRay(const btVector3& from, const btVector3& to, std::uint32_t m) : ClosestRayResultCallback(from, to), mask(m) {
        // Triangles met from behind are skipped, so a ray that starts inside a closed mesh passes
        // out through its walls.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Only the layer decides here, unlike in solidFor(): a trigger or a piece of the player is met
    // too when its layer is in the mask.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const BareTag* tag = tagOf(proxy);
        return tag && (mask & (std::uint32_t{1} << tag->layer));
    }
};

// What the controller's and the view's casts found, for both programs.
struct CastsFound {
    // Totals over the run, from which report() makes averages. The two distances below hold the
    // last hit found, and -1 means there was none.
    long steps = 0, pushes = 0, groundHits = 0, views = 0, viewHits = 0;
    float groundDistance = -1, viewDistance = -1;

    void report(benchmark::State& state) const {
        // A side that made no casts reports 0 instead of dividing by zero. With 200 ground hits in
        // 200 steps the counter reads 1; pushes can read up to 4 in the bare program, whose loop
        // tries that many times a step.
        state.counters["ground_hits_per_step"] = steps ? static_cast<double>(groundHits) / steps : 0;
        state.counters["pushes_per_step"] = steps ? static_cast<double>(pushes) / steps : 0;
        state.counters["ground_m"] = groundDistance;
        state.counters["view_hits_per_frame"] = views ? static_cast<double>(viewHits) / views : 0;
        state.counters["view_m"] = viewDistance;
    }
};

// A Bullet world and a Detour query built once from SceneData, then driven by frame(): the physics
// steps that are due, one view ray and one query per agent. The world keeps raw pointers to
// shapes, motion states, tags and objects, so this class owns them all and is not meant to be
// moved or copied.
class BareProgram {
public:
    explicit BareProgram(const SceneData& data) : data_(data) {
        world_ = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
        world_->setGravity(btVector3(0, platform::PhysicsWorld::gravityY, 0));
        // Bounds are then refreshed only for active objects, so the sleeping statics cost nothing
        // in each step.
        world_->setForceUpdateAllAabbs(false);
        filter_.masks = data.masks;
        // Set before the first object goes in, because the broadphase may already form pairs while
        // objects are being added.
        world_->getPairCache()->setOverlapFilterCallback(&filter_);
        // Objects hold pointers into this vector, so it must not reallocate. One tag is pushed for
        // each static and one for each body, which is exactly the room reserved; pushing any
        // further tag needs a larger reserve.
        tags_.reserve(data.statics.size() + data.bodies.size());
        for (size_t i = 0; i < data.statics.size(); ++i) {
            const ShapeData& s = data.statics[i];
            auto object = std::make_unique<btCollisionObject>();
            // Every shape in its own frame, as the engine places it.
            object->setCollisionShape(shape(s));
            // Set before the object is added, as Bullet computes its bounds on adding and will not
            // refresh those of a sleeping object later.
            object->setWorldTransform(toBt(s.frame));
            int flags = btCollisionObject::CF_STATIC_OBJECT;
            if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            object->setCollisionFlags(flags);
            // Bullet skips a pair when both sides are inactive. Keeping triggers awake lets them
            // go on touching bodies that have fallen asleep, while plain statics wait for an
            // active partner.
            object->forceActivationState(s.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
            tags_.push_back({s.layer, s.trigger, false, s.caster});
            object->setUserPointer(&tags_.back());
            // Groups and masks are passed along, but the pair filter and the casts' own
            // needsCollision() decide by the tags.
            world_->addCollisionObject(object.get(), static_cast<int>(1u << s.layer), static_cast<int>(data.masks[s.layer]));
            objects_.push_back(std::move(object));
        }
        for (const BodyData& b : data.bodies) {
            auto compound = std::make_unique<btCompoundShape>();
            const btTransform pose = toBt(b.pose);
            // Child transforms are relative to the body: for an unrotated body at (5, 0, 0), a
            // shape at (5, 1, 0) is placed at (0, 1, 0).
            for (const ShapeData& s : b.shapes) compound->addChildShape(pose.inverse() * toBt(s.frame), shape(s));
            // As the engine does: one shape on the body's origin is the body's shape itself.
            btCollisionShape* bodyShape = compound.get();
            if (compound->getNumChildShapes() == 1 && atOrigin(compound->getChildTransform(0)))
                bodyShape = compound->getChildShape(0);
            btVector3 inertia(0, 0, 0);
            // Bullet takes a mass of 0 as immovable, which suits kinematic bodies. A dynamic body
            // with no mass gets 0.001, so it stays dynamic.
            const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-3f);
            if (mass > 0) bodyShape->calculateLocalInertia(mass, inertia);
            // Bullet reads a kinematic body's pose from its motion state. Nothing writes to this
            // one, so such bodies stand where the scene had them.
            auto motion = std::make_unique<btDefaultMotionState>(pose);
            auto body = std::make_unique<btRigidBody>(mass, motion.get(), bodyShape, inertia);
            if (b.kinematic) {
                body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
                // Keeps the kinematic body active, so its pairs with sleeping bodies are still
                // tested.
                body->setActivationState(DISABLE_DEACTIVATION);
            }
            tags_.push_back({b.layer, false, !b.kinematic, b.caster});
            body->setUserPointer(&tags_.back());
            world_->addRigidBody(body.get(), static_cast<int>(1u << b.layer), static_cast<int>(data.masks[b.layer]));
            // Kept even when the body uses the child shape directly: the compound is then unused
            // by the world, but otherwise it is the body's shape and must live as long as the
            // body.
            shapes_.push_back(std::move(compound));
            motions_.push_back(std::move(motion));
            objects_.push_back(std::move(body));
        }
        // Bullet's capsule height runs between the centres of the two caps: radius 0.3 and total
        // height 1.8 give 1.2. A capsule shorter than its two caps becomes a sphere.
        capsule_ = std::make_unique<btCapsuleShape>(data.capsuleRadius,
                                                    std::max(0.0f, data.capsuleHeight - 2 * data.capsuleRadius));
        probe_.setCollisionShape(capsule_.get());
        // Default settings, taken from the engine's own type so that both navigation meshes are
        // built with the same numbers unless the scene uses others.
        const platform::NavigationMesh::Settings nav;
        navigation_ = std::make_unique<BareDetourMesh>(
            data.navigationTriangles, BareDetourMesh::Settings{nav.cellSize, nav.cellHeight, nav.agentMaxSlope,
                                                               nav.agentHeight, nav.agentMaxClimb, nav.agentRadius});
        query_ = navigation_->query();
    }

    // The members declared after world_ are destroyed before it, objects included, so they are
    // taken out here while both the world and the objects are still alive.
    ~BareProgram() {
        for (auto& o : objects_) world_->removeCollisionObject(o.get());
    }

    bool navigationReady() const { return query_ != nullptr; }
    size_t objectCount() const { return objects_.size(); }
    const CastsFound& found() const { return found_; }

    void frame() {
        // Physics runs at its own fixed step and the remainder carries over. If the step were 0.02
        // s, the first frame would owe 0.0167 and run none, the second 0.0333 and run one, leaving
        // 0.0133.
        owed_ += frameSeconds;
        // The small tolerance keeps rounding in the sum from putting off a step that is due
        // exactly now.
        while (owed_ >= platform::PhysicsWorld::stepSeconds - 1e-9) {
            owed_ -= platform::PhysicsWorld::stepSeconds;
            physicsStep();
        }
        viewRay();
        navigation();
    }

private:
    // Compares squared lengths, so 1e-10 allows about 1e-5 of difference in each basis row and in
    // the offset.
    static bool atOrigin(const btTransform& t) {
        const btTransform& i = btTransform::getIdentity();
        for (int r = 0; r < 3; ++r)
            if ((t.getBasis()[r] - i.getBasis()[r]).length2() > 1e-10f) return false;
        return t.getOrigin().length2() <= 1e-10f;
    }

    // Builds the Bullet shape for one collider and returns a raw pointer that shapes_ owns. The
    // pointer stays valid as shapes_ grows, since only the unique_ptrs move and not the shapes.
    btCollisionShape* shape(const ShapeData& s) {
        // The points in the shape's own frame, scale kept.
        const glm::mat4 back = glm::inverse(s.frame);
        // Triangles come in world space, but the object or compound child applies the frame again,
        // so it has to be undone here first.
        auto local = [&](const vec3& p) {
            const vec3 q = vec3(back * glm::vec4(p, 1));
            return btVector3(q.x, q.y, q.z);
        };
        std::unique_ptr<btCollisionShape> made;
        switch (s.kind) {
            // Bullet wants half extents: a box 2 m wide gets 1.
            case platform::ShapeKind::Box: made = std::make_unique<btBoxShape>(btVector3(s.size.x, s.size.y, s.size.z) * 0.5f); break;
            case platform::ShapeKind::Sphere: made = std::make_unique<btSphereShape>(s.size.x); break;
            case platform::ShapeKind::Capsule: {
                const float r = s.size.x, h = std::max(0.0f, s.size.y - 2 * s.size.x);
                if (s.axis == 0) made = std::make_unique<btCapsuleShapeX>(r, h);
                else if (s.axis == 2) made = std::make_unique<btCapsuleShapeZ>(r, h);
                else made = std::make_unique<btCapsuleShape>(r, h);
                break;
            }
            case platform::ShapeKind::ConvexMesh: {
                auto hull = std::make_unique<btConvexHullShape>();
                // The false puts off recomputing the bounds at each point; the single
                // recalcLocalAabb() after the loop does it for all of them.
                for (const vec3& p : s.triangles) hull->addPoint(local(p), false);
                hull->recalcLocalAabb();
                // The engine's convex colliders keep a thin margin.
                hull->setMargin(0.005f);
                made = std::move(hull);
                break;
            }
            case platform::ShapeKind::Mesh: {
                auto mesh = std::make_unique<btTriangleMesh>();
                // Three points make a triangle, and one or two left over at the end are ignored.
                for (size_t i = 0; i + 2 < s.triangles.size(); i += 3)
                    mesh->addTriangle(local(s.triangles[i]), local(s.triangles[i + 1]), local(s.triangles[i + 2]));
                if (mesh->getNumTriangles() == 0) {
                    // With no triangles to build a tree from, a box 2 cm wide stands in, so the
                    // caller still gets a shape.
                    made = std::make_unique<btBoxShape>(btVector3(0.01f, 0.01f, 0.01f));
                } else {
                    made = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                    // The shape reads its triangles through a pointer to this mesh and does not
                    // own it.
                    meshes_.push_back(std::move(mesh));
                }
                break;
            }
        }
        btCollisionShape* raw = made.get();
        shapes_.push_back(std::move(made));
        return raw;
    }

    // The upright capsule of the controller's casts.
    btTransform upright(const btVector3& at) const { return btTransform(btQuaternion::getIdentity(), at); }

    btVector3 penetration(const btVector3& at) {
        // The probe is never added to the world, so the step does not see it; contactTest() only
        // borrows its shape and place.
        probe_.setWorldTransform(upright(at));
        BarePenetration p;
        p.probe = &probe_;
        p.mask = data_.playerMask;
        world_->contactTest(&probe_, p);
        return p.push;
    }

    void physicsStep() {
        // The player's controller standing still: out of any overlap, then a
        // sweep down by the step height and its skin onto the ground.
        btVector3 at(data_.capsuleCenter.x, data_.capsuleCenter.y, data_.capsuleCenter.z);
        // Each push can lead into another obstacle, so up to four are tried. The extra 0.001
        // leaves a small gap: a push of 0.02 moves the capsule 0.021. The early break also keeps
        // the division away from a zero length. As `at` is local, the next step starts from the
        // scene's place again.
        for (int i = 0; i < 4; ++i) {
            const btVector3 push = penetration(at);
            const btScalar l = push.length();
            if (l < 1e-4f) break;
            at += push + push / l * 0.001f;
            ++found_.pushes;
        }
        const btVector3 down(0, -1, 0);
        const float reach = data_.stepOffset + skin;
        BareSweep ground(data_.playerMask, down);
        world_->convexSweepTest(capsule_.get(), upright(at), upright(at + down * reach), ground, 0);
        if (ground.hasHit()) {
            ++found_.groundHits;
            // The fraction runs over the whole sweep: with a step height of 0.3 the reach is 0.31,
            // and a fraction of 0.1 means 0.031 m.
            found_.groundDistance = ground.m_closestHitFraction * reach;
        }
        ++found_.steps;

        // A maximum of 0 substeps makes Bullet advance by exactly the time given, in one go and
        // without its own accumulator, so the substeps are counted here alone.
        for (int i = 0; i < platform::PhysicsWorld::substeps; ++i)
            world_->stepSimulation(platform::PhysicsWorld::substepSeconds, 0);
        // Trigger and contact pairs, read from the manifolds as the engine does.
        int touching = 0;
        // One penetrating contact is enough for a pair to count, hence the break. Points at a
        // positive distance are only near and do not count as touching.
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
        ++found_.views;
        if (ray.hasHit()) {
            ++found_.viewHits;
            found_.viewDistance = ray.m_closestHitFraction * data_.viewDistance;
        }
    }

    void navigation() {
        if (!query_) return;
        // Half sizes of the search box around the agent: 2 m to each side and 4 m up and down.
        const float extents[3] = {2.0f, 4.0f, 2.0f};
        for (const AgentData& a : data_.agents) {
            dtPolyRef start = 0;
            float nearest[3], result[3];
            query_->findNearestPoly(&a.from.x, extents, navigation_->filter(), &start, nearest);
            // No polygon within the box leaves the reference at 0, and there is nothing to walk
            // on.
            if (!start) continue;
            dtPolyRef visited[16];
            int count = 0;
            query_->moveAlongSurface(start, nearest, &a.to.x, navigation_->filter(), result, visited, &count, 16);
            float h = result[1];
            // moveAlongSurface() does not put its result on the surface, so the height is asked of
            // the last polygon visited. The result's own y stands if that query fails.
            if (count > 0) query_->getPolyHeight(visited[count - 1], result, &h);
            benchmark::DoNotOptimize(h);
        }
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
    std::unique_ptr<BareDetourMesh> navigation_;
    dtNavMeshQuery* query_ = nullptr;  // navigation_'s
    // Game time not yet simulated, in seconds; less than one step remains after each frame.
    double owed_ = 0;
    CastsFound found_;
};

// ---- The two benchmarks ----------------------------------------------------------

// The engine's own casts where the frame makes them now, to be set beside
// what the bare program's found: the controller's penetration test and
// ground sweep, and the view's ray.
CastsFound enginesCasts(platform::Engine& engine) {
    CastsFound found;
    auto* world = platform::PhysicsWorld::of(engine);
    auto* controller = engine.findObjectOfType<platform::FirstPersonController>();
    auto* capsule = controller ? controller->getComponent<platform::CapsuleCollider>() : nullptr;
    if (!world || !capsule) return found;
    const std::uint32_t mask = world->layerMatrix().maskFor(controller->object().layer());
    const float r = capsule->worldRadius(), h = capsule->worldHeight();
    const vec3 at = capsule->worldCenter();
    found.steps = 1;
    // The same 1e-4 limit at which the bare program stops pushing, so both sides agree on what
    // counts as an overlap.
    found.pushes = glm::length(world->capsulePenetration(at, r, h, mask, &controller->object())) >= 1e-4f ? 1 : 0;
    platform::RaycastHit hit;
    if (world->capsuleCast(at, r, h, vec3(0, -1, 0), controller->stepOffset + skin, mask, &controller->object(), hit)) {
        found.groundHits = 1;
        found.groundDistance = hit.distance;
    }
    if (auto* vista = engine.findObjectOfType<encerrado::Vista>()) {
        found.views = 1;
        const std::uint32_t viewMask = engine.project().layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
        if (world->raycast(vista->transform().position(), vista->transform().forward(), vista->distancia_minima, viewMask,
                           hit)) {
            found.viewHits = 1;
            found.viewDistance = hit.distance;
        }
    }
    return found;
}


// The library may call this several times with growing iteration counts, and each call loads and
// warms up a fresh engine. That work stands before the loop and is not timed.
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
    enginesCasts(*engine).report(state);
}
BENCHMARK(GameSceneHeadlessFrame)->Unit(benchmark::kMicrosecond);

void BareProgramOfTheGameFrame(benchmark::State& state) {
    auto engine = loadGame();
    if (!engine) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    const SceneData data = extract(*engine);
    // Frees the game before the measurement, so its memory and any work it does cannot weigh on
    // the bare program. This relies on extract() having copied everything needed.
    engine.reset();
    BareProgram bare(data);
    // After this the loop below runs no iteration, so the missing query is not timed as if it were
    // a fast frame.
    if (!bare.navigationReady()) state.SkipWithError("no navigation mesh for the bare program");
    for (auto _ : state) bare.frame();
    bare.found().report(state);
    state.counters["bodies"] = static_cast<double>(bare.objectCount());
    state.counters["agents"] = static_cast<double>(data.agents.size());
}
BENCHMARK(BareProgramOfTheGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Runs the benchmarks through a reporter that also keeps their times by name, then prints the
// ratio of the two. A filter on the command line may leave one out, and then no ratio is printed.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Looked up by the names the BENCHMARK lines register, which are the function names. Renaming
    // a function without changing these strings drops the ratio without an error.
    auto game = reporter.times.find("GameSceneHeadlessFrame");
    auto bare = reporter.times.find("BareProgramOfTheGameFrame");
    if (game != reporter.times.end() && bare != reporter.times.end() && bare->second.real > 0)
        std::printf("\ngame frame / bare program: %.1f us / %.1f us = %.2fx (processor time: %.1f us / %.1f us = %.2fx)\n",
                    game->second.real, bare->second.real, game->second.real / bare->second.real, game->second.cpu,
                    bare->second.cpu, bare->second.cpu > 0 ? game->second.cpu / bare->second.cpu : 0.0);
    return 0;
}
