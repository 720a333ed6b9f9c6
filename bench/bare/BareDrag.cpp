#include "bench/bare/BareDrag.h"

#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

namespace bench {

namespace {

btTransform toBt(const glm::mat4& m) {
    btMatrix3x3 basis(m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]);
    return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

btVector3 toBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 toVec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

template <class Tag>
const Tag* tagOf(const btCollisionObject* o) {
    return static_cast<const Tag*>(o->getUserPointer());
}

template <class Tag>
bool solidOn(const btCollisionObject* o, std::uint32_t mask) {
    const Tag* tag = tagOf<Tag>(o);
    return tag && !tag->trigger && (mask & (std::uint32_t{1} << tag->layer));
}

template <class Tag>
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    std::uint32_t mask;
    Sweep(const btCollisionObject* s, std::uint32_t m)
        : ClosestConvexResultCallback(btVector3(0, 0, 0), btVector3(0, 0, 0)), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return o != self && solidOn<Tag>(o, mask);
    }
};

template <class Tag>
struct Penetration : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    std::uint32_t mask = 0;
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
        const Tag* tag = tagOf<Tag>(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return tag && (mask & (std::uint32_t{1} << tag->layer));
    }
};

}  // namespace

// The engine's pair filter without its components: triggers meet everything,
// solids meet only dynamic bodies, and the layer matrix has a say.
struct BareDrag::Filter : btOverlapFilterCallback {
    const std::uint32_t* masks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Tag* a = tagOf<Tag>(static_cast<const btCollisionObject*>(p0->m_clientObject));
        const Tag* b = tagOf<Tag>(static_cast<const btCollisionObject*>(p1->m_clientObject));
        if (!a || !b) return false;
        if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
        return (masks[a->layer] & (std::uint32_t{1} << b->layer)) != 0;
    }
};

BareDrag::BareDrag(const DragData& data) : data_(data) {
    const ChaseData& w = data.world;
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(btVector3(0, w.gravityY, 0));
    world_->setForceUpdateAllAabbs(false);
    world_->setInternalTickCallback(&BareDrag::preTick, this, true);
    world_->setInternalTickCallback(&BareDrag::postTick, this, false);
    filter_ = std::make_unique<Filter>();
    filter_->masks = w.masks;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    tags_.reserve(w.statics.size() + w.bodies.size());
    for (size_t i = 0; i < w.statics.size(); ++i) {
        const ChaseShape& s = w.statics[i];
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
        world_->addCollisionObject(object.get(), static_cast<int>(1u << s.layer), static_cast<int>(w.masks[s.layer]));
        if (static_cast<int>(i) == w.playerShape) player_ = object.get();
        objects_.push_back(std::move(object));
    }
    for (size_t i = 0; i < w.bodies.size(); ++i) {
        const ChaseBody& b = w.bodies[i];
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform pose = toBt(b.pose);
        for (const ChaseShape& s : b.shapes) compound->addChildShape(pose.inverse() * toBt(s.frame), shape(s, false));
        btVector3 inertia(0, 0, 0);
        const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-3f);
        if (mass > 0) compound->calculateLocalInertia(mass, inertia);
        float thickness = 0;
        if (compound->getNumChildShapes() > 0) {
            btVector3 lo, hi;
            compound->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 size = hi - lo - btVector3(2, 2, 2) * compound->getMargin();
            thickness = std::max(0.0f, std::min({size.x(), size.y(), size.z()}));
        }
        auto motion = std::make_unique<btDefaultMotionState>(pose);
        auto body = std::make_unique<btRigidBody>(mass, motion.get(), compound.get(), inertia);
        if (b.kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            body->setSleepingThresholds(0.5f, 0.5f);
        }
        tags_.push_back({b.layer, false, !b.kinematic});
        body->setUserPointer(&tags_.back());
        world_->addRigidBody(body.get(), static_cast<int>(1u << b.layer), static_cast<int>(w.masks[b.layer]));
        if (static_cast<int>(i) == w.playerBody) player_ = body.get();
        bodies_.push_back(body.get());
        thickness_.push_back(thickness);
        shapes_.push_back(std::move(compound));
        motions_.push_back(std::move(motion));
        objects_.push_back(std::move(body));
    }
    startPosition_.resize(bodies_.size());
    startRotation_.resize(bodies_.size());
    for (const DragBone& bone : data.bones) {
        if (bone.body < 0 || static_cast<size_t>(bone.body) >= bodies_.size()) continue;
        bodies_[static_cast<size_t>(bone.body)]->setDamping(bone.linearDamping, bone.angularDamping);
    }
    for (const DragJoint& j : data.joints) {
        if (j.own < 0 || static_cast<size_t>(j.own) >= bodies_.size()) continue;
        btRigidBody& own = *bodies_[static_cast<size_t>(j.own)];
        btRigidBody* other = j.connected >= 0 && static_cast<size_t>(j.connected) < bodies_.size()
                                 ? bodies_[static_cast<size_t>(j.connected)]
                                 : nullptr;
        std::unique_ptr<btTypedConstraint> made;
        if (j.kind == DragJoint::Kind::ConeTwist) {
            auto c = other ? std::make_unique<btConeTwistConstraint>(own, *other, toBt(j.ownFrame), toBt(j.connectedFrame))
                           : std::make_unique<btConeTwistConstraint>(own, toBt(j.ownFrame));
            c->setLimit(j.limits[0], j.limits[1], j.limits[2]);
            made = std::move(c);
        } else {
            auto h = other ? std::make_unique<btHingeConstraint>(own, *other, toBt(j.ownFrame), toBt(j.connectedFrame))
                           : std::make_unique<btHingeConstraint>(own, toBt(j.ownFrame));
            if (j.limited) h->setLimit(j.limits[0], j.limits[1]);
            made = std::move(h);
        }
        world_->addConstraint(made.get(), true);
        constraints_.push_back(std::move(made));
    }
    if (data.held >= 0 && static_cast<size_t>(data.held) < bodies_.size()) held_ = bodies_[static_cast<size_t>(data.held)];
    capsule_ = std::make_unique<btCapsuleShape>(w.capsuleRadius, std::max(0.0f, w.capsuleHeight - 2 * w.capsuleRadius));
    probe_ = std::make_unique<btCollisionObject>();
    probe_->setCollisionShape(capsule_.get());
    if (!data.steps.empty()) anchorFrom_ = anchorTo_ = data.steps.front().anchor;
}

BareDrag::~BareDrag() {
    for (auto& c : constraints_) world_->removeConstraint(c.get());
    for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

btCollisionShape* BareDrag::shape(const ChaseShape& s, bool worldTriangles) {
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

glm::vec3 BareDrag::heldPosition() const {
    return held_ ? toVec(held_->getWorldTransform().getOrigin()) : glm::vec3(0);
}

void BareDrag::frame() {
    const DragStep& s = data_.steps[next_];
    next_ = (next_ + 1) % data_.steps.size();
    owed_ += data_.world.frameSeconds;
    while (owed_ >= data_.world.stepSeconds - 1e-9) {
        owed_ -= data_.world.stepSeconds;
        physicsStep(s);
    }
    // The frame's casts: the drag routine's line down to the floor under the
    // camera, and the player's view ray.
    line(s.camera, s.camera + glm::vec3(0, -10, 0), data_.world.floorMask);
    if (data_.world.viewDistance > 0)
        line(s.camera, s.camera + s.forward * data_.world.viewDistance, data_.world.viewMask);
}

void BareDrag::physicsStep(const DragStep& s) {
    const ChaseData& w = data_.world;
    // The player where the game put him.
    for (size_t i = 0; i < w.moving.size() && i < s.poses.size(); ++i) {
        btRigidBody* body = bodies_[static_cast<size_t>(w.moving[i])];
        const btTransform t = toBt(s.poses[i]);
        body->getMotionState()->setWorldTransform(t);
        body->setWorldTransform(t);
    }
    // His controller: out of any overlap, then down onto the ground.
    const btTransform at(btQuaternion::getIdentity(), toBt(s.capsuleCenter));
    probe_->setWorldTransform(at);
    Penetration<Tag> penetration;
    penetration.self = player_;
    penetration.mask = w.playerMask;
    world_->contactTest(probe_.get(), penetration);
    Sweep<Tag> ground(player_, w.playerMask);
    btTransform down = at;
    down.getOrigin() += btVector3(0, -0.35f, 0);
    world_->convexSweepTest(capsule_.get(), at, down, ground, 0);
    benchmark::DoNotOptimize(ground.m_closestHitFraction);

    anchorFrom_ = anchorTo_;
    anchorTo_ = s.anchor;
    for (substep_ = 0; substep_ < w.substeps; ++substep_) world_->stepSimulation(w.stepSeconds / w.substeps, 0);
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

void BareDrag::preTick(btDynamicsWorld* world, float) { static_cast<BareDrag*>(world->getWorldUserInfo())->beforeSubstep(); }

void BareDrag::postTick(btDynamicsWorld* world, float) { static_cast<BareDrag*>(world->getWorldUserInfo())->afterSubstep(); }

void BareDrag::beforeSubstep() {
    for (const DragBone& bone : data_.bones) {
        btRigidBody& r = *bodies_[static_cast<size_t>(bone.body)];
        if (bone.directLinear != 1) r.setLinearVelocity(r.getLinearVelocity() * bone.directLinear);
        if (bone.directAngular != 1) r.setAngularVelocity(r.getAngularVelocity() * bone.directAngular);
        if (bone.continuous) {
            startPosition_[static_cast<size_t>(bone.body)] = toVec(r.getWorldTransform().getOrigin());
            const btQuaternion q = r.getWorldTransform().getRotation();
            startRotation_[static_cast<size_t>(bone.body)] = glm::quat(q.w(), q.x(), q.y(), q.z());
        }
    }
    if (!held_) return;
    // The spring: from the anchor, where the routine moved it over this step,
    // to the held point, pulling only beyond its greatest length.
    const float fraction = static_cast<float>(substep_ + 1) / static_cast<float>(data_.world.substeps);
    const btVector3 pa = toBt(anchorFrom_ + (anchorTo_ - anchorFrom_) * fraction);
    const btVector3 va = toBt((anchorTo_ - anchorFrom_) / data_.world.stepSeconds);
    const btVector3 pb = held_->getWorldTransform() * toBt(data_.heldAnchor);
    const btVector3 d = pa - pb;
    const btScalar length = d.length();
    if (length < 1e-6f || length <= data_.maxDistance) return;
    const btVector3 n = d / length;
    const btVector3 vb = held_->getVelocityInLocalPoint(pb - held_->getCenterOfMassPosition());
    const btScalar pull = data_.spring * (length - data_.maxDistance) + data_.damper * (va - vb).dot(n);
    if (pull <= 0) return;
    held_->activate(true);
    held_->applyForce(n * pull, pb - held_->getCenterOfMassPosition());
}

void BareDrag::afterSubstep() {
    // The continuous bones: a move longer than a quarter of the bone's
    // thinnest extent is swept, and stopped where it first touches.
    for (const DragBone& bone : data_.bones) {
        if (!bone.continuous) continue;
        const size_t i = static_cast<size_t>(bone.body);
        btRigidBody& r = *bodies_[i];
        if (!r.isActive()) continue;
        const glm::vec3 start = startPosition_[i];
        const glm::vec3 end = toVec(r.getWorldTransform().getOrigin());
        const glm::vec3 motion = end - start;
        const float threshold = std::max(0.002f, 0.25f * thickness_[i]);
        if (glm::dot(motion, motion) < threshold * threshold) continue;
        const glm::quat q = startRotation_[i];
        const btQuaternion rotation(q.x, q.y, q.z, q.w);
        const btTransform from(rotation, toBt(start)), to(rotation, toBt(end));
        const Tag* tag = tagOf<Tag>(&r);
        const std::uint32_t mask = tag ? data_.world.masks[tag->layer] : 0;
        auto* compound = static_cast<btCompoundShape*>(r.getCollisionShape());
        float best = 1;
        for (int k = 0; k < compound->getNumChildShapes(); ++k) {
            const btCollisionShape* child = compound->getChildShape(k);
            if (!child->isConvex()) continue;
            struct Hit : Sweep<Tag> {
                const btRigidBody* body;
                Hit(const btRigidBody* b, std::uint32_t m) : Sweep<Tag>(b, m), body(b) {}
                bool needsCollision(btBroadphaseProxy* proxy) const override {
                    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
                    return Sweep<Tag>::needsCollision(proxy) && body->checkCollideWith(o);
                }
            } hit(&r, mask);
            const btTransform& local = compound->getChildTransform(k);
            world_->convexSweepTest(static_cast<const btConvexShape*>(child), from * local, to * local, hit, 0);
            if (hit.hasHit()) best = std::min(best, hit.m_closestHitFraction);
        }
        if (best >= 1) continue;
        const float length = glm::length(motion);
        const float travel = std::min(length, best * length + std::min(0.002f, 0.25f * thickness_[i]));
        btTransform pose = r.getWorldTransform();
        pose.setOrigin(toBt(start + motion * (travel / length)));
        r.setWorldTransform(pose);
        r.setInterpolationWorldTransform(pose);
        world_->updateSingleAabb(&r);
    }
}

void BareDrag::line(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask) {
    Ray<Tag> ray(toBt(from), toBt(to), mask);
    world_->rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    benchmark::DoNotOptimize(ray.m_closestHitFraction);
}

}  // namespace bench
