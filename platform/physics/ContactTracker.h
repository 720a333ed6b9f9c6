#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Contact.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace platform {

class Collider;
class LayerMatrix;
class RigidBody;
class SceneObject;

// Which colliders overlap (a trigger on one side) or touch (two solids, one
// of them dynamic), step after step, and the calls that follow from it. The
// pairs are collected from Bullet's contact manifolds after each substep,
// compared with the previous step's when the step ends, and the calls are
// made later from a copy, each only while both colliders are still there.
//
// Only pairs that someone hears are collected: where a component with a
// trigger or contact hook sits on one side's object, or on the object of the
// body it belongs to. Each manifold is resolved to its pair once, unless a
// compound side makes its points belong to different colliders.
class ContactTracker {
public:
    void beginStep();
    void collect(btCollisionDispatcher& dispatcher, const LayerMatrix& matrix);
    void endStep();
    void dispatch();
    // The collider left (disabled, destroyed, its object hidden): its pairs
    // end without exit calls.
    void forget(const Collider& collider);

    int overlapCount() const { return static_cast<int>(lastOverlaps_.size()); }
    int touchCount() const { return static_cast<int>(lastTouches_.size()); }

private:
    // Pairs go by the colliders' serial numbers, the earlier one first, so
    // that calls come in the same order in every run.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Overlap {
        Ref<Collider> a, b;
    };
    struct Touch {
        Ref<Collider> a, b;
        vec3 point{0};
        vec3 normal{0};  // from b toward a
        vec3 velocityA{0}, velocityB{0};
    };
    enum class Kind { Enter, Stay, Exit, Contact };
    struct Call {
        Kind kind;
        Ref<Collider> self, other;
        Contact contact;
    };

    static Key keyOf(const Collider& a, const Collider& b);
    static bool present(const Collider* c);
    static RigidBody* dynamicBodyOf(const Collider& c);
    static vec3 velocityAt(const Collider& c, const vec3& point);
    static bool hears(const SceneObject& object);
    bool heard(Collider& c) const;
    // Points [first, last) of a manifold, all between c0 (body 0) and c1.
    void collectPair(Collider* c0, Collider* c1, const btPersistentManifold& m, int first, int last,
                     const LayerMatrix& matrix);
    void queueContact(const Touch& t, bool aSide);
    static void deliver(const Call& call);

    std::map<Key, Overlap> overlaps_, lastOverlaps_;
    std::map<Key, Touch> touches_, lastTouches_;
    std::vector<Call> calls_;
    std::uint64_t step_ = 0;
};

}  // namespace platform
