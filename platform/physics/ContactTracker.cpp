/*
 * Turns Bullet's contact manifolds into trigger enter, stay and exit calls and contact-begin
 * calls. A step runs beginStep, then collect after its substeps, then endStep, which compares the
 * pairs just found with those of the step before and queues calls; dispatch hands the queue out
 * later. Pairs sit in maps under an ordered key, so one found again in a later substep maps to the
 * same entry. forget takes a collider out of the maps and the queue, which is why its pairs end
 * silently.
 */
#include "platform/physics/ContactTracker.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/core/ComponentClass.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace platform {

namespace {
// A trigger overlap begins at a true overlap and lasts while the shapes stay
// within a hair of each other; a touch begins within a centimetre and lasts
// while Bullet keeps any contact point for the pair.
constexpr float overlapBegins = 0.0f;
// Looser than the beginning limit, so a pair hovering around zero distance does not flip between
// enter and exit.
constexpr float overlapLasts = 0.005f;
constexpr float touchBegins = 0.01f;

}  // namespace

// Null for a collider without a body, one not placed as its child, or one on a kinematic body. A
// touch needs a non-null answer for at least one side.
RigidBody* ContactTracker::dynamicBodyOf(const Collider& c) {
    RigidBody* b = c.owner_.get();
    return b && c.placement_ == Collider::Placement::Child && !b->isKinematic() ? b : nullptr;
}

// Velocity of a collider's point just before the substep in which they met.
vec3 ContactTracker::velocityAt(const Collider& c, const vec3& point) {
    RigidBody* b = c.owner_.get();
    // Whatever no simulated body carries counts as standing still.
    if (!b || !b->inWorld() || c.placement_ != Collider::Placement::Child) return vec3(0);
    if (b->isKinematic()) return b->pointVelocity(point);
    const vec3 r = point - bullet::toVec(b->body_->getCenterOfMassPosition());
    // Linear velocity plus spin times arm: turning at 2 rad/s about y, a point 1 m along x gains 2
    // m/s along -z. The stored start values are used because the solver has already changed the
    // body's current velocity.
    return b->stepStartLinear_ + glm::cross(b->stepStartAngular_, r);
}

ContactTracker::Key ContactTracker::keyOf(const Collider& a, const Collider& b) {
    // Serials 7 and 3 give (3, 7) in either argument order.
    return a.serial_ < b.serial_ ? Key(a.serial_, b.serial_) : Key(b.serial_, a.serial_);
}

bool ContactTracker::present(const Collider* c) {
    // Accepts null. Asked again at collection, at exit and before each hook runs, since hooks can
    // disable or destroy colliders in between.
    return c && !c->isDestroyed() && c->isActiveAndEnabled() && c->inWorld();
}

bool ContactTracker::hears(const SceneObject& object) {
    for (auto& c : object.components()) {
        const ComponentClass* type = c->componentClass();
        // A class the registry does not know may well listen.
        if (!type || type->hasPhysicsHooks()) return true;
    }
    return false;
}

bool ContactTracker::heard(Collider& c) const {
    // The answer is worked out once per collider and step and kept on the collider; the new step
    // number from beginStep makes it stale.
    if (c.heardStep_ != step_) {
        c.heardStep_ = step_;
        const RigidBody* body = c.owner_.get();
        c.heard_ = hears(c.object()) || (body && &body->object() != &c.object() && hears(body->object()));
    }
    return c.heard_;
}

void ContactTracker::beginStep() {
    // The last step's maps stay, as endStep needs them for the comparison.
    overlaps_.clear();
    touches_.clear();
    // Components may have come or gone since the last step.
    ++step_;
}

void ContactTracker::collect(btCollisionDispatcher& dispatcher, const LayerMatrix& matrix) {
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet can keep a manifold for a pair that is near but has no contact points.
        if (points == 0) continue;
        // A side that is one collider's shape gives every point to it.
        Collider* whole0 = PhysicsWorld::colliderAt(m->getBody0(), -1);
        Collider* whole1 = PhysicsWorld::colliderAt(m->getBody1(), -1);
        if (whole0 && whole1) {
            // One pair owns all the points, so a single call covers the full range.
            collectPair(whole0, whole1, *m, 0, points, matrix);
            continue;
        }
        // Neighbouring points may belong to different child shapes, so each goes in as a range of
        // one. Repeats of a pair are dropped by the map lookups in collectPair.
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            Collider* c0 = whole0 ? whole0 : PhysicsWorld::colliderAt(m->getBody0(), pt.m_index0);
            Collider* c1 = whole1 ? whole1 : PhysicsWorld::colliderAt(m->getBody1(), pt.m_index1);
            collectPair(c0, c1, *m, p, p + 1, matrix);
        }
    }
}

void ContactTracker::collectPair(Collider* c0, Collider* c1, const btPersistentManifold& m, int first, int last,
                                 const LayerMatrix& matrix) {
    if (!c0 || !c1 || c0 == c1) return;
    if (!heard(*c0) && !heard(*c1)) return;
    if (!present(c0) || !present(c1)) return;
    // The null test on the owner matters: two colliders without a body both hold null and would
    // otherwise count as parts of the same body.
    if (&c0->object() == &c1->object() || (c0->owner_ && c0->owner_ == c1->owner_)) return;
    const Key key = keyOf(*c0, *c1);
    // The same order as in the key, so a and b keep their roles even when Bullet lists the two
    // bodies the other way round.
    Collider* a = c0->serial_ < c1->serial_ ? c0 : c1;
    Collider* b = a == c0 ? c1 : c0;
    if (c0->isTrigger() || c1->isTrigger()) {
        if (overlaps_.count(key) || !matrix.collides(c0->object().layer(), c1->object().layer())) return;
        // At a distance of 0.003 a pair known from the last step stays (0.003 <= 0.005), while a
        // new one does not begin (0.003 > 0).
        const float limit = lastOverlaps_.count(key) ? overlapLasts : overlapBegins;
        for (int p = first; p < last; ++p)
            if (m.getContactPoint(p).getDistance() <= limit) {
                // One close enough point in one substep makes the overlap count for the whole
                // step.
                overlaps_.emplace(key, Overlap{a, b});
                return;
            }
        return;
    }
    if (touches_.count(key) || (!dynamicBodyOf(*c0) && !dynamicBodyOf(*c1))) return;
    const bool lasting = lastTouches_.count(key) > 0;
    for (int p = first; p < last; ++p) {
        const btManifoldPoint& pt = m.getContactPoint(p);
        // A touch carried over takes its first point at any distance; a new one skips points more
        // than a centimetre apart.
        if (!lasting && pt.getDistance() > touchBegins) continue;
        Touch t;
        t.a = a;
        t.b = b;
        t.point = (bullet::toVec(pt.getPositionWorldOnA()) + bullet::toVec(pt.getPositionWorldOnB())) * 0.5f;
        // Bullet's normal points from body 1 toward body 0.
        const vec3 n = bullet::toVec(pt.m_normalWorldOnB);
        // When a came in as body 1, Bullet's normal runs from a toward b, hence the sign change.
        t.normal = a == c0 ? n : -n;
        t.velocityA = velocityAt(*a, t.point);
        t.velocityB = velocityAt(*b, t.point);
        touches_.emplace(key, std::move(t));
        // The first accepted point describes the touch; the map lookup above turns away later
        // substeps.
        return;
    }
}

// Tells the touch from one side: the normal points toward self and the velocity is self minus
// other. With a moving at 3 m/s along x and b at rest, a is told 3 and b is told -3.
void ContactTracker::queueContact(const Touch& t, bool aSide) {
    Call call;
    call.kind = Kind::Contact;
    call.self = aSide ? t.a : t.b;
    call.other = aSide ? t.b : t.a;
    Contact& c = call.contact;
    c.self = call.self;
    c.other = call.other;
    if (Collider* other = call.other.get()) c.otherObject = &other->hitObject();
    c.point = t.point;
    c.normal = aSide ? t.normal : -t.normal;
    c.relativeVelocity = aSide ? t.velocityA - t.velocityB : t.velocityB - t.velocityA;
    calls_.push_back(std::move(call));
}

// A pair seen in steps 1 and 2 but not in 3 gives enter and stay, then stay, then exit, with one
// call for each side. Calls are appended, so those of several steps can wait for one dispatch.
void ContactTracker::endStep() {
    for (auto& [key, o] : overlaps_) {
        if (!lastOverlaps_.count(key)) {
            calls_.push_back({Kind::Enter, o.a, o.b, {}});
            calls_.push_back({Kind::Enter, o.b, o.a, {}});
        }
        calls_.push_back({Kind::Stay, o.a, o.b, {}});
        calls_.push_back({Kind::Stay, o.b, o.a, {}});
    }
    for (auto& [key, o] : lastOverlaps_) {
        if (overlaps_.count(key)) continue;
        // One that left on its own account ends silently.
        if (!present(o.a.get()) || !present(o.b.get())) continue;
        calls_.push_back({Kind::Exit, o.a, o.b, {}});
        calls_.push_back({Kind::Exit, o.b, o.a, {}});
    }
    for (auto& [key, t] : touches_) {
        // A lasting touch is kept for this comparison alone; it queues nothing, and neither does
        // its end.
        if (lastTouches_.count(key)) continue;
        queueContact(t, true);
        queueContact(t, false);
    }
    lastOverlaps_ = std::move(overlaps_);
    lastTouches_ = std::move(touches_);
    // A moved-from map has unspecified contents, so it is emptied explicitly.
    overlaps_.clear();
    touches_.clear();
}

void ContactTracker::deliver(const Call& call) {
    Collider* self = call.self.get();
    Collider* other = call.other.get();
    // The components of the collider's own object, and for a contact those
    // of its body's object too.
    std::vector<Ref<SceneObject>> targets{&self->object()};
    if (call.kind == Kind::Contact && &self->hitObject() != &self->object()) targets.emplace_back(&self->hitObject());
    for (auto& target : targets) {
        SceneObject* o = target.get();
        if (!o) continue;
        // Hooks may add or remove components, so the loop runs over a copy of the list.
        std::vector<Ref<Component>> receivers;
        for (auto& c : o->components()) receivers.emplace_back(c.get());
        for (auto& r : receivers) {
            // An earlier receiver may have removed one of the two colliders, which ends the whole
            // call, not just this receiver's turn.
            if (!present(call.self.get()) || !present(call.other.get())) return;
            Component* c = r.get();
            if (!c || c->isDestroyed() || !c->object().activeInHierarchy()) continue;
            switch (call.kind) {
                case Kind::Enter: c->onTriggerEnter(*other); break;
                case Kind::Stay: c->onTriggerStay(*other); break;
                case Kind::Exit: c->onTriggerExit(*other); break;
                case Kind::Contact: c->onContactBegin(call.contact); break;
            }
        }
    }
}

void ContactTracker::dispatch() {
    // The queue is moved out first, so hooks can cause forget to edit calls_, or new calls to be
    // queued, without disturbing this loop.
    auto calls = std::move(calls_);
    calls_.clear();
    for (const Call& call : calls) {
        if (!present(call.self.get()) || !present(call.other.get())) continue;
        deliver(call);
    }
}

void ContactTracker::forget(const Collider& collider) {
    auto drop = [&](auto& map) {
        for (auto it = map.begin(); it != map.end();)
            it = (it->first.first == collider.serial_ || it->first.second == collider.serial_) ? map.erase(it)
                                                                                                : std::next(it);
    };
    // With the last step's maps cleaned too, a collider that comes back gets a fresh enter.
    drop(overlaps_);
    drop(lastOverlaps_);
    drop(touches_);
    drop(lastTouches_);
    std::erase_if(calls_, [&](const Call& c) { return c.self.get() == &collider || c.other.get() == &collider; });
}

}  // namespace platform
