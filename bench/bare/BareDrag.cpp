/*
 * Replays a recorded drag of a jointed body in a Bullet world built once by the constructor. Each
 * frame() takes the next recorded step, adds the frame's time to a debt and pays it off in physics
 * steps of fixed length, then makes the frame's casts. A physics step places the moving bodies and
 * runs the substeps, and Bullet calls back around each of them: beforeSubstep slows the bones,
 * notes where they start and pulls the held body, and afterSubstep uses those starts to stop fast
 * bones at what they hit. The recorded data is held by reference and must outlive the object.
 */
#include "bench/bare/BareDrag.h"

#include <algorithm>
#include <cmath>

#include "bench/bare/BareBulletParts.h"

namespace bench {

using namespace bare;

struct BareDrag::Filter : PairFilter<Tag> {};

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
    // Both callbacks find this object through the world's user info; the last argument chooses
    // before or after the substep.
    world_->setInternalTickCallback(&BareDrag::preTick, this, true);
    world_->setInternalTickCallback(&BareDrag::postTick, this, false);
    filter_ = std::make_unique<Filter>();
    filter_->masks = w.masks;
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bodies keep raw pointers to their tags, so the vector must not grow past this reserve: a
    // reallocation would leave those pointers dangling.
    tags_.reserve(w.statics.size() + w.bodies.size());
    player_ = addStatics(*world_, w, tags_, objects_,
                         [this](const ChaseShape& s, bool worldTriangles) { return shape(s, worldTriangles); });
    for (size_t i = 0; i < w.bodies.size(); ++i) {
        const ChaseBody& b = w.bodies[i];
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform pose = toBt(b.pose);
        // Shape frames are recorded in world space, and the inverse pose brings them into the
        // body's own: a body at x = 5 with a shape at x = 6 gets a child at offset 1.
        for (const ChaseShape& s : b.shapes) compound->addChildShape(pose.inverse() * toBt(s.frame), shape(s, false));
        btVector3 inertia(0, 0, 0);
        // Bullet takes a mass of 0 as immovable, so a dynamic body recorded with no mass still
        // gets 0.001.
        const float mass = b.kinematic ? 0.0f : std::max(b.mass, 1e-3f);
        if (mass > 0) compound->calculateLocalInertia(mass, inertia);
        float thickness = 0;
        if (compound->getNumChildShapes() > 0) {
            btVector3 lo, hi;
            compound->getAabb(btTransform::getIdentity(), lo, hi);
            // The compound's box is padded by its margin on both sides, and that is taken off
            // again: with a margin of 0.04, a side of 0.28 counts as 0.2.
            const btVector3 size = hi - lo - btVector3(2, 2, 2) * compound->getMargin();
            thickness = std::max(0.0f, std::min({size.x(), size.y(), size.z()}));
        }
        auto motion = std::make_unique<btDefaultMotionState>(pose);
        auto body = std::make_unique<btRigidBody>(mass, motion.get(), compound.get(), inertia);
        if (b.kinematic) {
            body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            // A sleeping kinematic body would not take up the poses set from outside in each step.
            body->setActivationState(DISABLE_DEACTIVATION);
        } else {
            body->setSleepingThresholds(0.5f, 0.5f);
        }
        tags_.push_back({b.layer, false, !b.kinematic});
        body->setUserPointer(&tags_.back());
        // The group is the single bit of the body's layer and the mask is that layer's row, so
        // layers must lie in 0 to 31.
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
        // With no valid second body the joint ties its own body to the world.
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
        // The flag keeps the two joined bodies from colliding with each other; the sweeps in
        // afterSubstep respect it through checkCollideWith.
        world_->addConstraint(made.get(), true);
        constraints_.push_back(std::move(made));
    }
    if (data.held >= 0 && static_cast<size_t>(data.held) < bodies_.size()) held_ = bodies_[static_cast<size_t>(data.held)];
    // Bullet's capsule height leaves out the round caps: 1.8 tall with radius 0.3 gives 1.2.
    capsule_ = std::make_unique<btCapsuleShape>(w.capsuleRadius, std::max(0.0f, w.capsuleHeight - 2 * w.capsuleRadius));
    probe_ = std::make_unique<btCollisionObject>();
    probe_->setCollisionShape(capsule_.get());
    // Both ends start at the first recorded anchor, so the spring does not see a jump from the
    // origin in the first step.
    if (!data.steps.empty()) anchorFrom_ = anchorTo_ = data.steps.front().anchor;
}

BareDrag::~BareDrag() {
    // The world is destroyed after these members, so it must let go of them here. Constraints go
    // first, as they refer to the bodies.
    for (auto& c : constraints_) world_->removeConstraint(c.get());
    for (auto& o : objects_) world_->removeCollisionObject(o.get());
}

btCollisionShape* BareDrag::shape(const ChaseShape& s, bool worldTriangles) {
    return makeShape(s, worldTriangles, shapes_, meshes_);
}

glm::vec3 BareDrag::heldPosition() const {
    return held_ ? toVec(held_->getWorldTransform().getOrigin()) : glm::vec3(0);
}

// Needs at least one recorded step, which ready() checks; after the last step the replay starts
// over, with the bodies left where they are.
void BareDrag::frame() {
    const DragStep& s = data_.steps[next_];
    next_ = (next_ + 1) % data_.steps.size();
    owed_ += data_.world.frameSeconds;
    // At 60 frames a second and steps of 0.02, the first frame owes too little and runs none, and
    // the next five run one each. The slack keeps rounding from putting a due step off to the next
    // frame.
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
        // Bullet reads a kinematic body's pose back from its motion state when it steps, so
        // setting the body alone would be undone.
        body->getMotionState()->setWorldTransform(t);
        body->setWorldTransform(t);
    }
    // His controller's casts.
    controllerCasts<Tag>(*world_, *probe_, *capsule_, player_, s.capsuleCenter, w.playerMask);

    anchorFrom_ = anchorTo_;
    anchorTo_ = s.anchor;
    // A maximum of 0 substeps makes Bullet run the given time as exactly one tick, so substep_
    // matches the tick the callbacks see. A step of 0.02 in two substeps makes two ticks of 0.01.
    for (substep_ = 0; substep_ < w.substeps; ++substep_) world_->stepSimulation(w.stepSeconds / w.substeps, 0);
    readContacts(*dispatcher_);
}

void BareDrag::preTick(btDynamicsWorld* world, float) { static_cast<BareDrag*>(world->getWorldUserInfo())->beforeSubstep(); }

void BareDrag::postTick(btDynamicsWorld* world, float) { static_cast<BareDrag*>(world->getWorldUserInfo())->afterSubstep(); }

void BareDrag::beforeSubstep() {
    for (const DragBone& bone : data_.bones) {
        btRigidBody& r = *bodies_[static_cast<size_t>(bone.body)];
        // The factors act once per substep: 0.9 over two substeps leaves 0.81 of the speed.
        if (bone.directLinear != 1) r.setLinearVelocity(r.getLinearVelocity() * bone.directLinear);
        if (bone.directAngular != 1) r.setAngularVelocity(r.getAngularVelocity() * bone.directAngular);
        if (bone.continuous) {
            startPosition_[static_cast<size_t>(bone.body)] = toVec(r.getWorldTransform().getOrigin());
            const btQuaternion q = r.getWorldTransform().getRotation();
            // glm's constructor takes w first, Bullet's takes it last; afterSubstep turns the
            // order back.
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
    // A slack spring does nothing, and the tiny bound keeps the division below from dividing by
    // zero.
    if (length < 1e-6f || length <= data_.maxDistance) return;
    const btVector3 n = d / length;
    const btVector3 vb = held_->getVelocityInLocalPoint(pb - held_->getCenterOfMassPosition());
    // n points from the body to the anchor, so a widening gap adds to the pull. With spring 100,
    // greatest length 0.2, length 0.5, damper 5 and a gap opening at 1, the pull is 30 + 5 = 35. A
    // negative result is dropped, since the spring does not push.
    const btScalar pull = data_.spring * (length - data_.maxDistance) + data_.damper * (va - vb).dot(n);
    if (pull <= 0) return;
    // Bullet does not move a sleeping body by a force, so it is woken first.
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
        // A bone 0.4 thick is swept once it moves 0.1 or more in a substep; the floor of 0.002
        // keeps very thin bones from being swept for tiny moves.
        const float threshold = std::max(0.002f, 0.25f * thickness_[i]);
        if (glm::dot(motion, motion) < threshold * threshold) continue;
        const glm::quat q = startRotation_[i];
        const btQuaternion rotation(q.x, q.y, q.z, q.w);
        // Both ends use the starting rotation, so the sweep is a pure shift and each child moves
        // exactly as far as the bone. That makes the hit fractions of the children comparable, and
        // the smallest one wins.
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
        // The bone goes slightly past the touch, but not past where it was heading: a move of 0.5
        // that hits at 0.4, for a bone 0.2 thick, ends after 0.2 + 0.002 = 0.202. The new rotation
        // and the speeds are kept.
        const float travel = std::min(length, best * length + std::min(0.002f, 0.25f * thickness_[i]));
        btTransform pose = r.getWorldTransform();
        pose.setOrigin(toBt(start + motion * (travel / length)));
        r.setWorldTransform(pose);
        // Bullet fills the motion state from the interpolation pose, which would otherwise still
        // hold the unswept end.
        r.setInterpolationWorldTransform(pose);
        // Refreshes the broadphase box now, so that sweeps of later bones in this loop find the
        // bone where it stands.
        world_->updateSingleAabb(&r);
    }
}

void BareDrag::line(const glm::vec3& from, const glm::vec3& to, std::uint32_t mask) {
    castLine<Tag>(*world_, from, to, mask);
}

}  // namespace bench
