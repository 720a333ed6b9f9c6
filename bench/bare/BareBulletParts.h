/*
 * Builds a plain Bullet world from recorded chase data and queries it. The templates take the Tag
 * type that each object's user pointer refers to; the pair filter and the cast callbacks read
 * layer, trigger and dynamic from it, so a tag must live as long as its object. addStatics fills a
 * world through the caller's shape function, and controllerCasts, castLine and readContacts then
 * query that world. Each query hands a result to DoNotOptimize, or the compiler could drop it as
 * unused.
 */
#pragma once

// What the bare Bullet programs of the chase and the drag share: the
// conversions, the engine's pair filter and cast callbacks over objects whose
// user pointer is a tag {layer, trigger, dynamic}, the shapes of a ChaseShape,
// and the player's controller casts.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "bench/bare/BareChase.h"

namespace bench::bare {

inline btTransform toBt(const glm::mat4& m) {
    // glm indexes by column first, while btMatrix3x3 takes its values row by row, so the indices
    // are swapped here; column 3 is the translation.
    btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
    return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

inline btVector3 toBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
inline glm::vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

template <class Tag>
const Tag* tagOf(const btCollisionObject* o) {
    // The cast is unchecked, so the pointer must be null or refer to this same Tag. Null comes
    // back as null, and the filters treat such an object as not there.
    return static_cast<const Tag*>(o->getUserPointer());
}

template <class Tag>
const Tag* tagOf(const btBroadphaseProxy* proxy) {
    return tagOf<Tag>(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

template <class Tag>
bool solidOn(const btCollisionObject* o, std::uint32_t mask) {
    const Tag* tag = tagOf<Tag>(o);
    // Each layer is one bit, so layers must stay below 32. Layer 3 is bit value 8: a mask of 12
    // contains it, a mask of 4 does not.
    return tag && !tag->trigger && (mask & (std::uint32_t{1} << tag->layer));
}

// The engine's pair filter without its components: triggers meet everything,
// solids meet only dynamic bodies, and the layer matrix has a say.
template <class Tag>
struct PairFilter : btOverlapFilterCallback {
    // Not owned. Indexed by layer, and must be set before the world tests its first pair.
    const std::uint32_t* masks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Tag* a = tagOf<Tag>(p0);
        const Tag* b = tagOf<Tag>(p1);
        if (!a || !b) return false;
        // A kinematic body against a static wall stops here; a trigger against either goes on to
        // the layer test.
        if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
        // Only the first object's row is read, so the matrix must be symmetric for the order of
        // the pair not to matter.
        return (masks[a->layer] & (std::uint32_t{1} << b->layer)) != 0;
    }
};

template <class Tag>
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    std::uint32_t mask;
    Sweep(const btCollisionObject* s, std::uint32_t m)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), self(s), mask(m) {}
    // Replaces Bullet's own test of group and mask bits, so the mask given to the constructor
    // decides alone.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return o != self && solidOn<Tag>(o, mask);
    }
};

template <class Tag>
struct Penetration : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::uint32_t mask = 0;
    // Starts at 0 so that only negative distances, which mean overlap, can lower it: 0.02, -0.01
    // and -0.05 leave -0.05.
    btScalar deepest = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return o != self && solidOn<Tag>(o, mask);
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
        // Triggers are not left out here as they are in Sweep and Penetration: one on a masked
        // layer stops the ray.
        return tag && (mask & (std::uint32_t{1} << tag->layer));
    }
};

// The Bullet shape of a recorded collider, kept in `shapes` (and its
// triangles in `meshes`); a mesh's or hull's points stay in world space when
// `worldTriangles`, else they are brought into the shape's frame.
inline btCollisionShape* makeShape(const ChaseShape& s, bool worldTriangles,
                                   std::vector<std::unique_ptr<btCollisionShape>>& shapes,
                                   std::vector<std::unique_ptr<btTriangleMesh>>& meshes) {
    std::unique_ptr<btCollisionShape> made;
    switch (s.kind) {
        // Bullet takes half extents, so a box of 2 by 1 by 4 is passed as 1, 0.5, 2.
        case platform::ShapeKind::Box: made = std::make_unique<btBoxShape>(btVector3(s.size.x, s.size.y, s.size.z) * 0.5f); break;
        case platform::ShapeKind::Sphere: made = std::make_unique<btSphereShape>(s.size.x); break;
        case platform::ShapeKind::Capsule:
            // size.y is the height with both caps, while Bullet wants only the part between them:
            // radius 0.3 and height 1.8 give 1.2. A height below two radii is held at 0.
            made = std::make_unique<btCapsuleShape>(s.size.x, std::max(0.0f, s.size.y - 2 * s.size.x));
            break;
        case platform::ShapeKind::ConvexMesh: {
            auto hull = std::make_unique<btConvexHullShape>();
            // The inverse of the frame cancels the transform the shape will later sit under, as a
            // child of a compound does.
            const glm::mat4 back = worldTriangles ? glm::mat4(1) : glm::inverse(s.frame);
            for (const glm::vec3& p : s.triangles) {
                const glm::vec3 q = glm::vec3(back * glm::vec4(p, 1));
                // The false puts off the bounding box, which recalcLocalAabb then works out once
                // for all points.
                hull->addPoint(btVector3(q.x, q.y, q.z), false);
            }
            hull->recalcLocalAabb();
            made = std::move(hull);
            break;
        }
        case platform::ShapeKind::Mesh: {
            auto mesh = std::make_unique<btTriangleMesh>();
            // One or two leftover points are dropped: 7 points make two triangles.
            for (size_t i = 0; i + 2 < s.triangles.size(); i += 3)
                mesh->addTriangle(toBt(s.triangles[i]), toBt(s.triangles[i + 1]), toBt(s.triangles[i + 2]));
            if (mesh->getNumTriangles() == 0) {
                // With no triangles there is no tree to build, so a tiny box keeps the result a
                // usable shape.
                made = std::make_unique<btBoxShape>(btVector3(0.01f, 0.01f, 0.01f));
            } else {
                made = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                // The triangle shape holds only a plain pointer to its mesh, so the mesh must
                // outlive it.
                meshes.push_back(std::move(mesh));
            }
            break;
        }
    }
    btCollisionShape* raw = made.get();
    shapes.push_back(std::move(made));
    return raw;
}

// The recorded statics as collision objects, tagged; returns the player's
// one, if it is among them.
template <class Tag, class MakeShape>
const btCollisionObject* addStatics(btDiscreteDynamicsWorld& world, const ChaseData& data, std::vector<Tag>& tags,
                                    std::vector<std::unique_ptr<btCollisionObject>>& objects, MakeShape shape) {
    const btCollisionObject* player = nullptr;
    for (size_t i = 0; i < data.statics.size(); ++i) {
        const ChaseShape& s = data.statics[i];
        auto object = std::make_unique<btCollisionObject>();
        const bool mesh = s.kind == platform::ShapeKind::Mesh || s.kind == platform::ShapeKind::ConvexMesh;
        object->setCollisionShape(shape(s, mesh));
        // Mesh points are already in world space, so adding the frame would move them twice.
        object->setWorldTransform(mesh ? btTransform::getIdentity() : toBt(s.frame));
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (s.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
        // Bullet skips a pair when neither object is active. Triggers therefore stay awake, to
        // notice even sleeping bodies.
        object->forceActivationState(s.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        tags.push_back({s.layer, s.trigger, false});
        // The address is kept, so the caller must reserve room in tags beforehand; a reallocation
        // would leave earlier pointers dangling.
        object->setUserPointer(&tags.back());
        world.addCollisionObject(object.get(), static_cast<int>(1u << s.layer), static_cast<int>(data.masks[s.layer]));
        if (static_cast<int>(i) == data.playerShape) player = object.get();
        objects.push_back(std::move(object));
    }
    return player;
}

// The player's controller: out of any overlap, then down onto the ground.
template <class Tag>
void controllerCasts(btDiscreteDynamicsWorld& world, btCollisionObject& probe, const btCapsuleShape& capsule,
                     const btCollisionObject* player, const glm::vec3& capsuleCenter, std::uint32_t mask) {
    const btTransform at(btQuaternion::getIdentity(), toBt(capsuleCenter));
    probe.setWorldTransform(at);
    Penetration<Tag> penetration;
    // The player's own object is left out of both tests, or the capsule would meet itself.
    penetration.self = player;
    penetration.mask = mask;
    world.contactTest(&probe, penetration);
    Sweep<Tag> ground(player, mask);
    btTransform down = at;
    down.getOrigin() += btVector3(0, -0.35f, 0);
    world.convexSweepTest(&capsule, at, down, ground, 0);
    // A fraction of 1 means no ground within 0.35 below; 0.5 means ground at 0.175.
    benchmark::DoNotOptimize(ground.m_closestHitFraction);
}

// The pairs that touch, read from the manifolds as the engine does.
inline void readContacts(btCollisionDispatcher& dispatcher) {
    int touching = 0;
    // A manifold can hold points that are still apart, so only a distance of 0 or less counts as
    // touching, and the break counts each manifold once.
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < m->getNumContacts(); ++k)
            if (m->getContactPoint(k).getDistance() <= 0) {
                ++touching;
                break;
            }
    }
    benchmark::DoNotOptimize(touching);
}

// A ray cast of the frame, to its first hit on `mask`.
template <class Tag>
void castLine(btDiscreteDynamicsWorld& world, const glm::vec3& from, const glm::vec3& to, std::uint32_t mask) {
    Ray<Tag> ray(toBt(from), toBt(to), mask);
    world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    benchmark::DoNotOptimize(ray.m_closestHitFraction);
}

}  // namespace bench::bare
