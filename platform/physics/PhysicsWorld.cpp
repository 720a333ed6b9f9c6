/*
 * Runs one Bullet world for the scene's components and keeps the two in step. Components join and
 * leave through the add and remove calls; their moves are collected into due lists, which sync()
 * carries into Bullet before a step or a query. simulate() then runs the substeps, writes the
 * dynamic poses back to the transforms and ends the contact tracker's step, after which
 * dispatchContacts() may follow. Bullet holds plain pointers to objects, shapes and links owned by
 * the components, so these must leave the world before they are freed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ClosestRayCallback.h"
#include "platform/physics/ClosestSweepCallback.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Joint.h"
#include "platform/physics/KinematicMotion.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/RigidBody.h"

namespace platform {

using bullet::toBt;
using bullet::toQuat;
using bullet::toVec;

namespace {
// Bullet takes groups and masks as int, so layer 31 lands in the sign bit; only the bit pattern
// matters.
int groupOf(int layer) { return static_cast<int>(std::uint32_t{1} << layer); }

btTransform poseOf(const Transform& t) { return toBt(t.position(), t.rotation()); }

// A transform broken by bad arithmetic elsewhere must not reach Bullet.
bool finite(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    const btQuaternion q = t.getRotation();
    // One infinity or NaN spoils the whole sum, so a single test covers all seven numbers.
    return std::isfinite(o.x() + o.y() + o.z() + q.x() + q.y() + q.z() + q.w());
}

void reportBroken(const Component& c) { Log::warning(c.describe() + ": its transform is not a finite pose; left where it was"); }

bool nearlyEqual(const vec3& a, const vec3& b) {
    const vec3 d = glm::abs(a - b);
    return d.x < 1e-5f && d.y < 1e-5f && d.z < 1e-5f;
}

// A quaternion and its negative are the same rotation, hence the absolute value of the dot
// product, which is 1 for equal rotations. The position limit is squared: 1e-10 stands for a
// distance of 1e-5.
bool nearlyEqual(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}

// Lists a transform and its ancestors, nearest first, as they are when a collider is placed.
// sameChain() later compares the pointers without following them, so the old ancestors need not
// exist any more.
std::vector<const Transform*> chainOf(const Transform& t) {
    std::vector<const Transform*> chain;
    for (const Transform* p = &t; p; p = p->parent()) chain.push_back(p);
    return chain;
}

bool sameChain(const Transform& t, const std::vector<const Transform*>& chain) {
    size_t i = 0;
    for (const Transform* p = &t; p; p = p->parent(), ++i)
        if (i >= chain.size() || chain[i] != p) return false;
    // The walk has reached the root; entries left over in the chain mean that the collider now has
    // fewer ancestors than when it was placed.
    return i == chain.size();
}

int depthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

// Wakes the dynamic bodies whose bounds meet a box.
struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // upcast() gives null for a plain collision object, so standalone colliders are passed
        // over.
        if (auto* body = btRigidBody::upcast(object); body && !body->isStaticOrKinematicObject()) body->activate(true);
        return true;
    }
};
}  // namespace

// The Bullet world gets raw pointers to the dispatcher, broadphase, solver and configuration, so
// these are made before it and must outlive it.
PhysicsWorld::PhysicsWorld(Engine& engine) : Subsystem(engine) {
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get());
    world_->setGravity(btVector3(0, gravityY, 0));
    // Static objects are refreshed by hand when they move.
    world_->setForceUpdateAllAabbs(false);
    // With this callback set, Bullet no longer applies its own group and mask test to pairs. The
    // filter reads the matrix through this world, so it sees a new one without being told.
    filter_ = std::make_unique<PairFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // The last argument chooses the moment: true runs the callback before a substep is solved,
    // false after it. The pointer passed here is what preTick() and postTick() cast back from the
    // world's user info.
    world_->setInternalTickCallback(&PhysicsWorld::preTick, this, true);
    world_->setInternalTickCallback(&PhysicsWorld::postTick, this, false);
    tracker_ = std::make_unique<ContactTracker>();
    readProject();
}

void PhysicsWorld::readProject() {
    // The project's section is read again only when it changed, so that a
    // matrix set in code lasts until then.
    const nlohmann::json& section = engine().project().section("physics");
    // The flag lets the first read through even if the section happens to equal the initial value
    // of projectSection_.
    if (readSection_ && section == projectSection_) return;
    projectSection_ = section;
    readSection_ = true;
    std::vector<std::string> errors;
    LayerMatrix matrix = LayerMatrix::fromProject(engine().project(), errors);
    for (auto& e : errors) Log::error(e);
    setLayerMatrix(matrix);
}

// Joints go first, because unlinking them needs their bodies, then colliders, which have to be
// taken out of their bodies. Each remove call erases its own entry from the list, which is what
// ends the loops. The Bullet world is reset by hand while the parts it points to still exist.
PhysicsWorld::~PhysicsWorld() {
    // Components leave in their disable hooks, which normally run before
    // subsystems go; any still here are let go of first.
    while (!joints_.empty()) removeJoint(*joints_.back());
    while (!colliders_.empty()) removeCollider(*colliders_.back());
    while (!bodies_.empty()) removeBody(*bodies_.back());
    world_.reset();
}

PhysicsWorld* PhysicsWorld::of(Engine& engine) { return engine.subsystem<PhysicsWorld>(); }

void PhysicsWorld::setLayerMatrix(const LayerMatrix& matrix) {
    matrix_ = matrix;
    // Pairs already found were filtered with the old matrix: find them again.
    for (RigidBody* b : bodies_) readdBody(*b);
    for (Collider* c : colliders_)
        if (c->placement_ == Collider::Placement::Alone) readdAlone(*c);
}

void PhysicsWorld::sceneAdopted(Scene&) { readProject(); }

// Turns a Bullet hit back into a collider. A standalone object names it in its link. A body may
// use its only child's shape directly instead of the compound (see chooseBodyShape()); then the
// shape's user pointer answers and the child index is ignored. With the compound, an index out of
// range gives null.
Collider* PhysicsWorld::colliderAt(const btCollisionObject* object, int childIndex) {
    const auto* link = object ? static_cast<const CollisionLink*>(object->getUserPointer()) : nullptr;
    if (!link) return nullptr;
    if (!link->ofBody) return link->collider;
    const btCompoundShape* compound = link->body->compound_.get();
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape && shape != compound) return static_cast<Collider*>(shape->getUserPointer());
    if (!compound || childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(childIndex)->getUserPointer());
}

// One accepted collider is enough for a whole body to pass, so a caller that cares which child was
// hit has to test that child again, as PenetrationCallback does.
bool PhysicsWorld::anyCollider(const btCollisionObject& object, const std::function<bool(const Collider&)>& test) {
    const auto* link = static_cast<const CollisionLink*>(object.getUserPointer());
    if (!link) return false;
    if (!link->ofBody) return test(*link->collider);
    const btCompoundShape* compound = link->body->compound_.get();
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape && shape != compound) {
        const auto* c = static_cast<const Collider*>(shape->getUserPointer());
        return c && test(*c);
    }
    for (int i = 0; compound && i < compound->getNumChildShapes(); ++i)
        if (const auto* c = static_cast<const Collider*>(compound->getChildShape(i)->getUserPointer()); c && test(*c))
            return true;
    return false;
}

// ---- Registration ----------------------------------------------------------

void PhysicsWorld::addBody(RigidBody& b) {
    b.world_ = this;
    bodies_.push_back(&b);
    b.transform().addPhysicsUsers(1);
    // The Bullet body is made once and kept while the component is out of the world, so a return
    // only has to refresh its pose, mass and velocities.
    if (!b.body_) {
        b.compound_ = std::make_unique<btCompoundShape>();
        b.motion_ = std::make_unique<KinematicMotion>();
        // Mass 0 makes a static body in Bullet; applyMass() is called further down, before the
        // body enters the world.
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.compound_.get());
        b.body_ = std::make_unique<btRigidBody>(info);
        b.link_ = CollisionLink{nullptr, &b, true};
        b.body_->setUserPointer(&b.link_);
    }
    const btTransform pose = poseOf(b.transform());
    b.motion_->begin(pose, pose);
    b.body_->setWorldTransform(pose);
    // simulate() takes the start of a kinematic body's motion from the interpolation pose. Left at
    // an old value, it would make the body sweep from where it last stood.
    b.body_->setInterpolationWorldTransform(pose);
    b.syncedVersion_ = b.transform().version();
    b.syncedLayer_ = b.object().layer();
    b.applyMass();
    world_->addRigidBody(b.body_.get(), groupOf(b.syncedLayer_), static_cast<int>(matrix_.maskFor(b.syncedLayer_)));
    if (!b.kinematic_) {
        b.body_->setLinearVelocity(toBt(b.velocity_));
        b.body_->setAngularVelocity(toBt(b.angularVelocity_));
    }
    // A collider below this body may have been standing alone or in a body further up, so the next
    // sync has all of them look for their owner again.
    ownersDirty_ = true;
    jointsDirty_ = true;
}

void PhysicsWorld::removeBody(RigidBody& b) {
    // Bullet constraints refer to the body, so they have to go before it leaves the world.
    unlinkJointsOf(b);
    // Its colliders are placed again at the next sync: alone, or in another body.
    while (b.compound_->getNumChildShapes() > 0) {
        // Taken from the back, because Bullet fills a removed slot with the last child.
        const int last = b.compound_->getNumChildShapes() - 1;
        if (auto* c = static_cast<Collider*>(b.compound_->getChildShape(last)->getUserPointer())) {
            tracker_->forget(*c);
            c->placement_ = Collider::Placement::None;
            c->placeDue_ = true;
        }
        b.compound_->removeChildShapeByIndex(last);
    }
    for (Collider* c : colliders_)
        if (c->owner_.get() == &b) c->placeDue_ = true;
    // No shape of a collider stays in use: it may go before the body comes back.
    b.body_->setCollisionShape(b.compound_.get());
    // Keeps the motion, so that addBody() can give it back when the body returns.
    if (!b.kinematic_) {
        b.velocity_ = toVec(b.body_->getLinearVelocity());
        b.angularVelocity_ = toVec(b.body_->getAngularVelocity());
    }
    world_->removeRigidBody(b.body_.get());
    std::erase(bodies_, &b);
    // The due list holds plain pointers, so a body that leaves must not wait in it for the next
    // sync.
    if (b.syncDue_) std::erase(dueBodies_, &b);
    b.syncDue_ = false;
    b.transform().addPhysicsUsers(-1);
    b.world_ = nullptr;
    ownersDirty_ = true;
}

void PhysicsWorld::addCollider(Collider& c) {
    c.world_ = this;
    // The number is given on the first arrival and kept when the collider leaves and comes back; 0
    // means none yet.
    if (c.serial_ == 0) c.serial_ = ++colliderSerial_;
    colliders_.push_back(&c);
    c.transform().addPhysicsUsers(1);
    // Placed at the next sync, when a body that comes after it on its object
    // is there too: it goes into its body at once, not alone and then moved.
    c.placeDue_ = true;
    markDue(c);
}

// Bullet, the collider list and the due list hold plain pointers to the collider, so it leaves all
// three here. unplace() needs its shape and owner, and therefore runs before the collider is
// detached.
void PhysicsWorld::removeCollider(Collider& c) {
    tracker_->forget(c);
    unplace(c);
    std::erase(colliders_, &c);
    if (c.syncDue_) std::erase(dueColliders_, &c);
    c.syncDue_ = false;
    c.transform().addPhysicsUsers(-1);
    c.world_ = nullptr;
}

void PhysicsWorld::addJoint(Joint& j) {
    j.world_ = this;
    joints_.push_back(&j);
    // Nothing is linked yet: syncJoints() does that once the bodies are in the world, in whatever
    // order they and the joint arrive.
    jointsDirty_ = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
    if (j.linked_) j.unlink(*this);
    j.linked_ = false;
    std::erase(joints_, &j);
    j.world_ = nullptr;
}

// The flag stops the two linked bodies from colliding with each other. sweepContinuous() respects
// this too, through checkCollideWith().
void PhysicsWorld::addConstraint(btTypedConstraint& constraint) { world_->addConstraint(&constraint, true); }
void PhysicsWorld::removeConstraint(btTypedConstraint& constraint) { world_->removeConstraint(&constraint); }

// ---- Placing colliders -------------------------------------------------------

RigidBody* PhysicsWorld::findOwner(const Collider& c) const {
    // Climbs from the collider's own object, so the nearest body wins. A body that is not in this
    // world or is being destroyed is passed over, and the search goes on above it.
    for (const SceneObject* o = &c.object(); o; o = o->parent())
        for (auto& component : o->components())
            if (auto* b = dynamic_cast<RigidBody*>(component.get()); b && b->world_ == this && !b->isDestroyed())
                return b;
    return nullptr;
}

// Places a collider from scratch: undoes the old placement, finds its body, rebuilds the shape if
// its data or scale changed, and adds it to the body or on its own. placeDue_ is cleared before
// anything can fail, so a collider without a usable shape is not tried again at every sync.
void PhysicsWorld::place(Collider& c) {
    unplace(c);
    c.placeDue_ = false;
    if (c.world_ != this || !c.isActiveAndEnabled()) return;
    RigidBody* owner = findOwner(c);
    c.owner_ = owner;
    c.chain_ = chainOf(c.transform());
    c.syncedVersion_ = c.transform().version();
    c.syncedLayer_ = c.object().layer();
    if (!finite(toBt(c.worldCenter(), c.transform().rotation()))) {
        reportBroken(c);
        return;
    }
    const vec3 scale = glm::abs(c.transform().lossyScale());
    if (c.shapeDirty_ || !nearlyEqual(scale, c.builtScale_)) {
        std::string problem;
        // The old shape goes before the new one is built, because a mesh collider may replace the
        // triangle array that the old shape reads.
        c.shape_.reset();
        c.shape_ = c.buildShape(scale, problem);
        c.builtScale_ = scale;
        c.shapeDirty_ = false;
        if (!c.shape_) {
            // Warns once and stays quiet until a shape has been built, however often the collider
            // is placed in between.
            if (!c.reportedProblem_) Log::warning(c.describe() + ": no collision shape: " + problem);
            c.reportedProblem_ = true;
            return;
        }
        c.reportedProblem_ = false;
        c.shape_->setUserPointer(&c);
    }
    if (!c.shape_) return;
    if (owner && !c.trigger_ && c.shape_->isConcave() && !owner->kinematic_ && !c.reportedProblem_) {
        Log::warning(c.describe() + ": a triangle mesh cannot move with a dynamic body; mark it convex");
        c.reportedProblem_ = true;
    }
    // Triggers and triangle meshes never join the compound. Under a body they stand alone as
    // static objects, and syncCollider() moves them along with the transform.
    if (owner && !c.trigger_ && !c.shape_->isConcave()) {
        // The collider's pose as seen from the body: with no rotation, a body at x = 2 and a
        // collider centre at x = 5 give a child at x = 3. Scale is already in the shape, so
        // neither pose carries it.
        const btTransform local = poseOf(owner->transform()).inverse() * toBt(c.worldCenter(), c.transform().rotation());
        owner->compound_->addChildShape(local, c.shape_.get());
        c.placement_ = Collider::Placement::Child;
        refreshBodyShape(*owner);
    } else {
        addAlone(c);
    }
}

void PhysicsWorld::addAlone(Collider& c) {
    if (!c.alone_) c.alone_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.alone_;
    o.setCollisionShape(c.shape_.get());
    o.setWorldTransform(toBt(c.worldCenter(), c.transform().rotation()));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    // The body is filled in although the object is not part of it: PairFilter compares this field
    // to keep a body's trigger or mesh from meeting that same body.
    c.link_ = CollisionLink{&c, c.owner_.get(), false};
    o.setUserPointer(&c.link_);
    // Triggers stay awake so that they see sleeping bodies and other statics.
    o.forceActivationState(c.trigger_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const int layer = c.object().layer();
    world_->addCollisionObject(&o, groupOf(layer), static_cast<int>(matrix_.maskFor(layer)));
    c.placement_ = Collider::Placement::Alone;
    // A sleeping body does not notice a static object that appears next to it, so those nearby are
    // woken.
    if (!c.trigger_) wakeBodiesAround(o);
}

// Takes the collider out of Bullet but keeps its shape, which place() can use again if the scale
// and the data are unchanged.
void PhysicsWorld::unplace(Collider& c) {
    switch (c.placement_) {
        case Collider::Placement::Alone:
            // Done while the object still has its place: a body asleep on top of it would
            // otherwise stay hanging in the air.
            if (!c.trigger_) wakeBodiesAround(*c.alone_);
            world_->removeCollisionObject(c.alone_.get());
            break;
        case Collider::Placement::Child:
            if (RigidBody* owner = c.owner_.get(); owner && owner->compound_) {
                btCompoundShape& compound = *owner->compound_;
                // Runs downward because a removal moves the last child into the gap, where an
                // upward loop would miss it.
                for (int i = compound.getNumChildShapes() - 1; i >= 0; --i)
                    if (compound.getChildShape(i) == c.shape_.get()) compound.removeChildShapeByIndex(i);
                refreshBodyShape(*owner);
            }
            break;
        case Collider::Placement::None: break;
    }
    c.placement_ = Collider::Placement::None;
}

// Bullet reads the group and mask and looks for pairs when an object is added, so a new layer or
// matrix takes effect only by taking the object out and adding it again.
void PhysicsWorld::readdAlone(Collider& c) {
    btCollisionObject& o = *c.alone_;
    world_->removeCollisionObject(&o);
    const int layer = c.object().layer();
    world_->addCollisionObject(&o, groupOf(layer), static_cast<int>(matrix_.maskFor(layer)));
    c.syncedLayer_ = layer;
}

void PhysicsWorld::readdBody(RigidBody& b) {
    btRigidBody& r = *b.body_;
    world_->removeRigidBody(&r);
    b.applyMass();
    const int layer = b.object().layer();
    world_->addRigidBody(&r, groupOf(layer), static_cast<int>(matrix_.maskFor(layer)));
    b.syncedLayer_ = layer;
    // The new layer or matrix may have taken away what the body rested on, so it has to wake up to
    // fall.
    if (!b.kinematic_) r.activate(true);
}

// Must follow every change to the compound's children, since it works out again what depends on
// them: bounds, child layers, thinnest extent, the shape Bullet uses and, for a body in this
// world, its mass.
void PhysicsWorld::refreshBodyShape(RigidBody& b) {
    btCompoundShape& compound = *b.compound_;
    compound.recalculateLocalAabb();
    b.childLayers_ = 0;
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (auto* c = static_cast<Collider*>(compound.getChildShape(i)->getUserPointer()))
            b.childLayers_ |= std::uint32_t{1} << c->object().layer();
    b.thickness_ = 0;
    if (compound.getNumChildShapes() > 0) {
        btVector3 lo, hi;
        compound.getAabb(btTransform::getIdentity(), lo, hi);
        // getAabb() widens the box by the margin on both sides, so it is taken off twice: with a
        // margin of 0.04, an extent of 1 is reported as 1.08.
        const btVector3 size = hi - lo - btVector3(2, 2, 2) * compound.getMargin();
        b.thickness_ = std::max(0.0f, std::min({size.x(), size.y(), size.z()}));
    }
    chooseBodyShape(b);
    // unplace() can also get here for an owner that has already left; its shape is kept current,
    // but it has no bounds in the world to update.
    if (b.world_ == this) {
        b.applyMass();
        world_->updateSingleAabb(b.body_.get());
        if (!b.kinematic_) b.body_->activate(true);
    }
}

// Gives Bullet a lone child's own shape when it sits unrotated at the body's origin, which saves
// the compound layer, and the compound otherwise. colliderAt() and anyCollider() have to expect
// both forms.
void PhysicsWorld::chooseBodyShape(RigidBody& b) {
    btCompoundShape& compound = *b.compound_;
    btCollisionShape* shape = &compound;
    if (compound.getNumChildShapes() == 1 && nearlyEqual(compound.getChildTransform(0), btTransform::getIdentity()))
        shape = compound.getChildShape(0);
    btRigidBody& r = *b.body_;
    if (r.getCollisionShape() == shape) return;
    r.setCollisionShape(shape);
    // Pairs found for the old shape hold algorithms made for it.
    if (btBroadphaseProxy* proxy = r.getBroadphaseHandle())
        world_->getPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
}

void PhysicsWorld::wakeBodiesAround(const btCollisionObject& object) {
    if (!object.getCollisionShape()) return;
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    // The slack also catches bodies that rest on the object with a small gap between the bounds.
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    WakeCallback wake;
    broadphase_->aabbTest(lo - slack, hi + slack, wake);
}

// ---- Keeping up with the scene ---------------------------------------------

void PhysicsWorld::sync() {
    // A query made from inside a step must not move or rebuild objects that Bullet is working on.
    if (stepping_) return;
    takeMoves();
    if (ownersDirty_) {
        // A body came or went: every collider looks for its body again.
        ownersDirty_ = false;
        // This branch visits every body and collider, so the due lists would only repeat the work.
        clearDue();
        for (size_t i = 0; i < bodies_.size(); ++i) syncBody(*bodies_[i]);
        for (size_t i = 0; i < colliders_.size(); ++i) {
            Collider& c = *colliders_[i];
            if (!c.placeDue_ && findOwner(c) != c.owner_.get()) c.placeDue_ = true;
            syncCollider(c);
        }
    } else if (!dueBodies_.empty() || !dueColliders_.empty()) {
        // Nothing else changed (a character's many casts in one step cost
        // one look at what it moved).
        bodiesAtWork_.swap(dueBodies_);
        collidersAtWork_.swap(dueColliders_);
        // The flags are cleared before the work starts. Whatever is marked due meanwhile goes into
        // the emptied lists for the next sync, not into the ones being walked here.
        for (RigidBody* b : bodiesAtWork_) b->syncDue_ = false;
        for (Collider* c : collidersAtWork_) c->syncDue_ = false;
        for (RigidBody* b : bodiesAtWork_) syncBody(*b);
        for (Collider* c : collidersAtWork_) syncCollider(*c);
        bodiesAtWork_.clear();
        collidersAtWork_.clear();
    }
    // Comes last, so that a joint is linked when its bodies already stand where the scene puts
    // them.
    syncJoints();
}

void PhysicsWorld::takeMoves() {
    // The queue belongs to Transform and not to this world, which is why markDue() adds each
    // component to the due list of its own world.
    Transform::takePhysicsQueue(moved_);
    for (Transform* t : moved_) {
        // What moved with it: the physics on it and below it, found through
        // the counts without visiting branches that carry none.
        walk_.push_back(t);
        while (!walk_.empty()) {
            Transform* at = walk_.back();
            walk_.pop_back();
            if (at->physicsHere() > 0)
                for (auto& component : at->object().components()) markDue(*component);
            for (Transform* child : at->children())
                if (child->physicsBelow() > 0) walk_.push_back(child);
        }
    }
    moved_.clear();
}

void PhysicsWorld::markDue(Component& component) {
    if (ComponentIndex::isA<Collider>(component)) {
        markDue(*ComponentIndex::as<Collider>(&component));
    } else if (ComponentIndex::isA<RigidBody>(component)) {
        RigidBody& b = *ComponentIndex::as<RigidBody>(&component);
        if (!b.world_ || b.syncDue_) return;
        // Its own write-back is no move to echo back into Bullet.
        if (applying_ && !b.kinematic_ && b.syncedVersion_ == b.transform().version()) return;
        b.syncDue_ = true;
        b.world_->dueBodies_.push_back(&b);
    }
}

void PhysicsWorld::markDue(Collider& c) {
    if (!c.world_ || c.syncDue_) return;
    c.syncDue_ = true;
    c.world_->dueColliders_.push_back(&c);
}

void PhysicsWorld::clearDue() {
    for (RigidBody* b : dueBodies_) b->syncDue_ = false;
    for (Collider* c : dueColliders_) c->syncDue_ = false;
    dueBodies_.clear();
    dueColliders_.clear();
}

void PhysicsWorld::syncBody(RigidBody& b) {
    if (b.object().layer() != b.syncedLayer_) readdBody(b);
    const unsigned long long version = b.transform().version();
    if (version == b.syncedVersion_) return;
    // Recorded before the pose is tested, so that a broken pose is reported once for each change
    // and not at every sync.
    b.syncedVersion_ = version;
    btRigidBody& r = *b.body_;
    const btTransform pose = poseOf(b.transform());
    if (!finite(pose)) {
        reportBroken(b);
        return;
    }
    // The interpolation pose of a kinematic body is left behind here, because simulate() reads it
    // as the start of the motion. A dynamic body gets both poses, so that the jump does not count
    // as motion.
    if (b.kinematic_) {
        // Casts see it there at once; the step still moves it there smoothly.
        r.setWorldTransform(pose);
    } else {
        r.setWorldTransform(pose);
        r.setInterpolationWorldTransform(pose);
        r.activate(true);
    }
    // Needed by hand because the world was told not to refresh the bounds of inactive objects; a
    // cast right after this would search the old bounds.
    world_->updateSingleAabb(&r);
}

// Picks the smallest update that fits the change. New ancestors or another scale call for place(),
// a standalone object is just moved, and a child gets a new local pose. Layers are compared
// separately from the transform's version.
void PhysicsWorld::syncCollider(Collider& c) {
    if (!c.placeDue_) {
        const unsigned long long version = c.transform().version();
        if (version != c.syncedVersion_) {
            c.syncedVersion_ = version;
            if (!sameChain(c.transform(), c.chain_)) {
                c.placeDue_ = true;
            } else if (!nearlyEqual(glm::abs(c.transform().lossyScale()), c.builtScale_)) {
                c.placeDue_ = true;
            } else if (c.placement_ == Collider::Placement::Alone) {
                btCollisionObject& o = *c.alone_;
                const btTransform pose = toBt(c.worldCenter(), c.transform().rotation());
                if (!finite(pose)) {
                    reportBroken(c);
                } else if (!nearlyEqual(pose, o.getWorldTransform())) {
                    // Wakes bodies at both ends of the move: those that rested on the collider
                    // where it was, and those it now reaches.
                    if (!c.trigger_) wakeBodiesAround(o);
                    o.setWorldTransform(pose);
                    world_->updateSingleAabb(&o);
                    if (!c.trigger_) wakeBodiesAround(o);
                }
            } else if (c.placement_ == Collider::Placement::Child) {
                RigidBody* owner = c.owner_.get();
                // A collider on the body's own object moves together with it, so only one on an
                // object further down can change its place within the compound.
                if (owner && &owner->object() != &c.object()) {
                    btCompoundShape& compound = *owner->compound_;
                    const btTransform local =
                        poseOf(owner->transform()).inverse() * toBt(c.worldCenter(), c.transform().rotation());
                    for (int i = 0; finite(local) && i < compound.getNumChildShapes(); ++i)
                        if (compound.getChildShape(i) == c.shape_.get() &&
                            !nearlyEqual(local, compound.getChildTransform(i))) {
                            compound.updateChildTransform(i, local, true);
                            refreshBodyShape(*owner);
                        }
                }
            }
        }
        if (!c.placeDue_ && c.placement_ == Collider::Placement::Alone && c.object().layer() != c.syncedLayer_)
            readdAlone(c);
        // The mask is rebuilt only when the collider's layer is missing from it. An extra bit
        // merely lets more pairs through to the narrow phase, but a missing one could hide the
        // collider from a trigger.
        if (!c.placeDue_ && c.placement_ == Collider::Placement::Child && c.owner_)
            if (const std::uint32_t bit = std::uint32_t{1} << c.object().layer(); !(c.owner_->childLayers_ & bit))
                refreshBodyShape(*c.owner_);
    }
    if (c.placeDue_) place(c);
}

void PhysicsWorld::syncJoints() {
    // An unlinked joint counts as work even without the flag, so one that waits for its body is
    // looked at again at each sync.
    if (!jointsDirty_) {
        bool any = false;
        for (Joint* j : joints_) any = any || j->dirty_ || !j->linked_;
        if (!any) return;
    }
    jointsDirty_ = false;
    for (size_t i = 0; i < joints_.size(); ++i) {
        Joint& j = *joints_[i];
        RigidBody* own = j.body();
        if (own && own->world_ != this) own = nullptr;
        RigidBody* connected = j.connected_.get();
        // A joint without a connected body is ready as soon as its own body is in the world. One
        // whose connected body is out of it waits, and a joint from a body to itself is never
        // linked.
        const bool waiting = connected && connected->world_ != this;
        const bool ready = own && !waiting && connected != own;
        // A linked joint that was changed is unlinked here and linked again below in the same
        // pass, which is how new settings reach Bullet.
        if (j.linked_ && (j.dirty_ || !ready || j.linkedOwn_.get() != own || j.linkedConnected_.get() != connected)) {
            j.unlink(*this);
            j.linked_ = false;
        }
        j.dirty_ = false;
        if (!j.linked_ && ready) {
            j.linkedOwn_ = own;
            j.linkedConnected_ = connected;
            j.link(*this);
            j.linked_ = true;
        }
    }
}

void PhysicsWorld::unlinkJointsOf(RigidBody& b) {
    for (Joint* j : joints_)
        if (j->linked_ && (j->linkedOwn_.get() == &b || j->linkedConnected_.get() == &b)) {
            j->unlink(*this);
            j->linked_ = false;
        }
    jointsDirty_ = true;
}

// ---- Stepping ----------------------------------------------------------------

void PhysicsWorld::simulate() {
    sync();
    tracker_->beginStep();
    for (RigidBody* b : bodies_) {
        if (b->kinematic_) {
            btRigidBody& r = *b->body_;
            btTransform to = poseOf(b->transform());
            // The start is where the last step left the body. Its world pose cannot serve, since
            // syncBody() has already put that at the target.
            const btTransform& from = r.getInterpolationWorldTransform();
            if (!finite(to)) to = from;
            if ((to.getOrigin() - from.getOrigin()).length() > teleportDistance) {
                // A jump this far in one step is a teleport, not a sweep
                // through whatever lies between.
                r.setWorldTransform(to);
                r.setInterpolationWorldTransform(to);
                b->motion_->begin(to, to);
                world_->updateSingleAabb(&r);
            } else {
                b->motion_->begin(from, to);
            }
        }
        // Remembered for writeBack(): a body that falls asleep during this step still needs its
        // last pose written.
        b->wasActive_ = b->body_->isActive();
    }
    stepping_ = true;
    for (int i = 0; i < substeps; ++i) {
        // The last fraction is 1, so a kinematic body arrives exactly at its target. With two
        // substeps the fractions would be 0.5 and 1.
        const float fraction = static_cast<float>(i + 1) / substeps;
        for (RigidBody* b : bodies_)
            if (b->kinematic_) b->motion_->setFraction(fraction);
        // With 0 as the maximum number of substeps, Bullet takes one step of exactly this length
        // and does not save up or interpolate time.
        world_->stepSimulation(substepSeconds, 0);
    }
    stepping_ = false;
    writeBack();
    // Forces have acted through all substeps of this step and end here, so a lasting push must be
    // applied anew for each step.
    for (RigidBody* b : bodies_) b->force_ = b->torque_ = vec3(0);
    tracker_->endStep();
}

// To be called after simulate(), which has by then written the poses back and closed the tracker's
// step.
void PhysicsWorld::dispatchContacts() { tracker_->dispatch(); }

void PhysicsWorld::preTick(btDynamicsWorld* world, float seconds) {
    static_cast<PhysicsWorld*>(world->getWorldUserInfo())->beforeSubstep(seconds);
}

void PhysicsWorld::postTick(btDynamicsWorld* world, float seconds) {
    static_cast<PhysicsWorld*>(world->getWorldUserInfo())->afterSubstep(seconds);
}

void PhysicsWorld::beforeSubstep(float seconds) {
    for (RigidBody* b : bodies_) {
        if (b->kinematic_) continue;
        btRigidBody& r = *b->body_;
        // Damping too strong for Bullet's floats is applied here.
        if (b->directLinear_ != 1) r.setLinearVelocity(r.getLinearVelocity() * b->directLinear_);
        if (b->directAngular_ != 1) r.setAngularVelocity(r.getAngularVelocity() * b->directAngular_);
        // Handed over again in every substep, because Bullet clears its forces at the end of each
        // stepSimulation() call.
        if (b->force_ != vec3(0) || b->torque_ != vec3(0)) {
            r.activate(true);
            r.applyCentralForce(toBt(b->force_));
            r.applyTorque(toBt(b->torque_));
        }
        // Taken after the direct damping but before Bullet solves the substep, so the forces just
        // applied are not in these velocities yet.
        b->stepStartLinear_ = toVec(r.getLinearVelocity());
        b->stepStartAngular_ = toVec(r.getAngularVelocity());
        // Where it starts from matters only to a continuous sweep.
        if (b->detection_ != CollisionDetection::Discrete) {
            b->substepStartPosition_ = toVec(r.getWorldTransform().getOrigin());
            b->substepStartRotation_ = toQuat(r.getWorldTransform().getRotation());
        }
    }
    for (Joint* j : joints_)
        if (j->linked_) j->beforeSubstep(seconds);
}

// Runs once Bullet has moved the bodies, since a sweep compares the pose at the start of the
// substep with the one at its end.
void PhysicsWorld::afterSubstep(float) {
    for (RigidBody* b : bodies_)
        if (!b->kinematic_ && b->detection_ != CollisionDetection::Discrete && b->body_->isActive())
            sweepContinuous(*b);
    tracker_->collect(*dispatcher_, matrix_);
}

// Checks the straight path of a substep afterwards: each convex child is swept from start to end,
// and the body is set back to the earliest hit. The sweep keeps the starting rotation throughout,
// while the body keeps its final one. Velocity is not touched.
void PhysicsWorld::sweepContinuous(RigidBody& b) {
    btRigidBody& r = *b.body_;
    const vec3 start = b.substepStartPosition_;
    const vec3 end = toVec(r.getWorldTransform().getOrigin());
    const vec3 motion = end - start;
    // Only motion larger than a quarter of the body's thinnest extent can
    // carry it through something in one substep.
    const float threshold = std::max(0.002f, 0.25f * b.thickness_);
    // A body 0.4 thick has a threshold of 0.1, and a very thin one still needs 0.002. Returning
    // here also keeps the length that is divided by further down above zero.
    if (glm::dot(motion, motion) < threshold * threshold) return;
    const btTransform from = toBt(start, b.substepStartRotation_);
    const btTransform to = toBt(end, b.substepStartRotation_);
    const int layer = b.object().layer();
    float best = 1;
    btCompoundShape& compound = *b.compound_;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape* shape = compound.getChildShape(i);
        if (!shape->isConvex()) continue;
        // Its own colliders, children or not, are never in its way.
        ClosestSweepCallback hit(
            Caster{nullptr, &b},
            [&](const Collider& other) {
                if (other.isTrigger() || !other.inWorld()) return false;
                // A collider inside a body has no Bullet object of its own, so the body's object
                // stands for it, and the body's layer decides, as it does in PairFilter between
                // solids.
                const btCollisionObject* o = other.placement_ == Collider::Placement::Child
                                                 ? other.owner_->body_.get()
                                                 : other.alone_.get();
                if (!o || !r.checkCollideWith(o)) return false;
                return matrix_.collides(layer, other.placement_ == Collider::Placement::Child
                                                   ? other.owner_->object().layer()
                                                   : other.object().layer());
            },
            toBt(motion));
        const btTransform& child = compound.getChildTransform(i);
        world_->convexSweepTest(static_cast<const btConvexShape*>(shape), from * child, to * child, hit, 0);
        if (hit.hasHit()) best = std::min(best, hit.m_closestHitFraction);
    }
    if (best >= 1) return;
    // Stop where it first touches, a few millimetres in, so that the next
    // substep finds the contact (some shape pairs report none while apart)
    // and the solver takes the impact.
    const float length = glm::length(motion);
    // With a motion of 1, a hit at 0.5 and a thickness of 0.4 the body travels 0.5 + 0.002 =
    // 0.502. The outer minimum keeps it from going further than Bullet had moved it.
    const float travel = std::min(length, best * length + std::min(0.002f, 0.25f * b.thickness_));
    btTransform pose = r.getWorldTransform();
    pose.setOrigin(toBt(start + motion * (travel / length)));
    r.setWorldTransform(pose);
    r.setInterpolationWorldTransform(pose);
    world_->updateSingleAabb(&r);
}

// Writes the pose of each dynamic body that was awake before or after the step into the scene,
// then marks due the colliders and other bodies that were carried along.
void PhysicsWorld::writeBack() {
    std::vector<std::pair<int, RigidBody*>> moved;
    for (RigidBody* b : bodies_)
        if (!b->kinematic_ && (b->wasActive_ || b->body_->isActive())) moved.emplace_back(depthOf(b->transform()), b);
    // Parents first: a child's world pose is written after its parent moved.
    std::stable_sort(moved.begin(), moved.end(), [](auto& x, auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : moved) {
        const btTransform& pose = b->body_->getWorldTransform();
        b->transform().setPositionAndRotation(toVec(pose.getOrigin()), toQuat(pose.getRotation()));
    }
    // What was written is no move of ours to echo back into Bullet; what
    // sits below the bodies moved with them.
    for (auto& [depth, b] : moved) b->syncedVersion_ = b->transform().version();
    // The queue is emptied while the flag tells markDue() that the moves came from Bullet. Left
    // for the next sync(), every body just written would be marked due for nothing.
    applying_ = true;
    takeMoves();
    applying_ = false;
}

// ---- Queries -------------------------------------------------------------------

bool PhysicsWorld::raycast(const vec3& origin, const vec3& direction, float maxDistance, std::uint32_t layerMask,
                           RaycastHit& hit, const SceneObject* caster) {
    hit = RaycastHit{};
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(maxDistance > 0) || !(length > 1e-8f)) return false;
    // An endless ray is a long one.
    maxDistance = std::min(maxDistance, 1e5f);
    sync();
    const vec3 dir = direction / length;
    const btVector3 from = toBt(origin), to = toBt(origin + dir * maxDistance);
    ClosestRayCallback callback(from, to, layerMask, Caster{caster, nullptr});
    world_->rayTest(from, to, callback);
    if (!callback.collider) return false;
    Collider& c = *callback.collider;
    // The fraction counts along the shortened ray, so it is multiplied by the limited distance:
    // 0.25 on a ray of 8 gives 2.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = origin + dir * hit.distance;
    vec3 n = toVec(callback.normal);
    if (glm::dot(n, n) > 0) n = glm::normalize(n);
    // Turned against the ray, so that a triangle hit from behind also gives a normal facing the
    // caster.
    if (glm::dot(n, dir) > 0) n = -n;
    hit.normal = n;
    hit.collider = &c;
    hit.body = c.attachedRigidBody();
    hit.object = &c.hitObject();
    return true;
}

bool PhysicsWorld::linecast(const vec3& from, const vec3& to, std::uint32_t layerMask, RaycastHit& hit,
                            const SceneObject* caster) {
    // Two equal points give a zero length, which raycast() answers with no hit.
    return raycast(from, to - from, glm::length(to - from), layerMask, hit, caster);
}

namespace {
// Bullet measures a capsule's height between the centres of its round ends, so both radii are
// taken off: radius 0.5 and height 1.8 give 0.8. A height below twice the radius leaves a sphere,
// which is then taller than asked.
std::unique_ptr<btCapsuleShape> uprightCapsule(float radius, float height) {
    radius = std::max(radius, 0.001f);
    return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height - 2 * radius));
}

// What a character's queries meet: solid colliders on the mask's layers.
auto solidOn(std::uint32_t layerMask) {
    return [layerMask](const Collider& c) {
        return !c.isTrigger() && c.inWorld() && (layerMask & (std::uint32_t{1} << c.object().layer()));
    };
}
}  // namespace

bool PhysicsWorld::capsuleCast(const vec3& center, float radius, float height, const vec3& direction, float distance,
                               std::uint32_t layerMask, const SceneObject* ignore, RaycastHit& hit) {
    hit = RaycastHit{};
    const float length = glm::length(direction);
    if (!(distance > 0) || !(length > 1e-8f)) return false;
    sync();
    // The direction may have any length; distance alone says how far the capsule goes.
    const vec3 dir = direction / length;
    auto shape = uprightCapsule(radius, height);
    ClosestSweepCallback callback(Caster{ignore, nullptr}, solidOn(layerMask), toBt(dir));
    const btTransform from = toBt(center, quat(1, 0, 0, 0));
    const btTransform to = toBt(center + dir * distance, quat(1, 0, 0, 0));
    world_->convexSweepTest(shape.get(), from, to, callback, 0);
    if (!callback.collider) return false;
    Collider& c = *callback.collider;
    hit.distance = callback.m_closestHitFraction * distance;
    hit.point = toVec(callback.point);
    hit.normal = toVec(callback.normal);
    hit.collider = &c;
    hit.body = c.attachedRigidBody();
    hit.object = &c.hitObject();
    return true;
}

namespace {
// The deepest overlap of a probe with what `accept` lets through, leaving
// out the caster's own colliders before Bullet tests them.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    Caster caster;
    std::function<bool(const Collider&)> accept;
    btVector3 push{0, 0, 0};
    btScalar deepest = 0;

    bool wanted(const Collider& c) const { return !caster.owns(c) && accept(c); }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Refuses the caster's own objects at once, then any object without an acceptable
        // collider. A body can mix accepted and refused children, so addSingleResult() tests the
        // one that was actually hit.
        if (caster.owns(object)) return false;
        return PhysicsWorld::anyCollider(object, [&](const Collider& c) { return wanted(c); });
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may report the probe on either side, and this decides whose child index to read
        // and which way the normal points.
        const bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = PhysicsWorld::colliderAt(other, selfFirst ? index1 : index0);
        if (!c || !wanted(*c)) return 0;
        const btScalar d = cp.getDistance();
        // Overlap is a negative distance, and starting from 0 leaves out points that only touch. A
        // distance of -0.03 gives a push of 0.03 along the normal toward the probe.
        if (d < deepest) {
            deepest = d;
            // The normal points from body 1 toward body 0.
            const btVector3 n = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            push = n * -d;
        }
        return 0;
    }
};
}  // namespace

// Returns the way out of the single deepest contact, not the sum of all, so in a corner the caller
// may have to move and ask again. Without an overlap the result is zero.
vec3 PhysicsWorld::capsulePenetration(const vec3& center, float radius, float height, std::uint32_t layerMask,
                                      const SceneObject* ignore) {
    sync();
    auto shape = uprightCapsule(radius, height);
    // The probe is never added to the world; contactTest() only borrows it and its shape for this
    // call.
    btCollisionObject probe;
    probe.setCollisionShape(shape.get());
    probe.setWorldTransform(toBt(center, quat(1, 0, 0, 0)));
    PenetrationCallback callback;
    callback.self = &probe;
    callback.caster = Caster{ignore, nullptr};
    callback.accept = solidOn(layerMask);
    world_->contactTest(&probe, callback);
    return toVec(callback.push);
}

// Syncs first, so that the shapes match the scene even when no step has run since the last change.
std::vector<ColliderDebugShape> PhysicsWorld::debugShapes() {
    sync();
    std::vector<ColliderDebugShape> out;
    for (Collider* c : colliders_)
        if (c->inWorld()) out.push_back(c->debugShape());
    return out;
}

}  // namespace platform
