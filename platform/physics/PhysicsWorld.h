#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"
#include "platform/physics/ColliderDebugShape.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btDynamicsWorld;
class btTypedConstraint;

namespace platform {

class Collider;
class Component;
class ContactTracker;
class Engine;
class Joint;
class PairFilter;
class RigidBody;
class SceneObject;
class Transform;

// The physics of the running game: one Bullet world with gravity -9.81 m/s²
// on Y, stepped once per engine physics step of 0.02 s in `substeps` equal
// substeps. Trigger and contact calls follow each step (see Collider).
//
// Before each step, and before each cast, the world catches up with what
// changed outside it, looking only at what changed: the bodies and colliders
// on or below a moved, scaled or reparented transform (the transforms queue
// themselves, see Transform::physicsBelow), on an object that changed layer,
// and those that just joined; a body that comes or goes has every collider
// look for its body again.
class PhysicsWorld : public Subsystem {
public:
    static constexpr int substeps = 2;
    static constexpr float stepSeconds = 0.02f;
    static constexpr float substepSeconds = stepSeconds / substeps;
    static constexpr float gravityY = -9.81f;
    // A kinematic body whose transform moves farther than this in one step
    // is put there, not swept there.
    static constexpr float teleportDistance = 1.0f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // The engine's physics world, or none when physics is not installed.
    static PhysicsWorld* of(Engine& engine);

    vec3 gravity() const { return {0, gravityY, 0}; }
    // Read from the project's "physics" section (see LayerMatrix); one set
    // here lasts until that section changes.
    const LayerMatrix& layerMatrix() const { return matrix_; }
    void setLayerMatrix(const LayerMatrix& matrix);

    // The nearest collider on one of the mask's layers along the ray, within
    // `maxDistance`. Triggers are hit too; a collider that contains the
    // origin is not reported (the ray goes on through it).
    // A `caster` (an object and everything below it) is never seen by its
    // own casts.
    bool raycast(const vec3& origin, const vec3& direction, float maxDistance, std::uint32_t layerMask,
                 RaycastHit& hit, const SceneObject* caster = nullptr);
    bool linecast(const vec3& from, const vec3& to, std::uint32_t layerMask, RaycastHit& hit,
                  const SceneObject* caster = nullptr);

    // Character queries with an upright capsule (`height` counts the caps):
    // only solid colliders on the mask's layers count, and none of the
    // caster's (`ignore` and what lies below it). A cast reports the first surface the capsule would meet
    // while moving, ignoring surfaces it moves away from.
    bool capsuleCast(const vec3& center, float radius, float height, const vec3& direction, float distance,
                     std::uint32_t layerMask, const SceneObject* ignore, RaycastHit& hit);
    // How far, and which way, to move the capsule out of its deepest
    // overlap; zero when it overlaps nothing.
    vec3 capsulePenetration(const vec3& center, float radius, float height, std::uint32_t layerMask,
                            const SceneObject* ignore);

    // Every collider Bullet knows now, as data a debug view can draw.
    std::vector<ColliderDebugShape> debugShapes();

    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }

    // Brings Bullet up to date with the scene (casts and steps do it themselves).
    void sync();

    // The collider behind a Bullet object (and compound child index), if any.
    static Collider* colliderAt(const btCollisionObject* object, int childIndex);
    // Whether any collider behind a Bullet object passes a test.
    static bool anyCollider(const btCollisionObject& object, const std::function<bool(const Collider&)>& test);

    void simulate() override;
    void dispatchContacts() override;
    void sceneAdopted(Scene& scene) override;

private:
    friend class Collider;
    friend class RigidBody;
    friend class Joint;
    friend class RagdollJoint;
    friend class PairFilter;

    // Components register while enabled and active.
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    void addConstraint(btTypedConstraint& constraint);
    void removeConstraint(btTypedConstraint& constraint);

    void readProject();
    // Puts a collider where it belongs now: alone, or in its body's compound.
    void place(Collider& collider);
    void unplace(Collider& collider);
    void addAlone(Collider& collider);
    // Takes a body out of Bullet and back in, after a change of kind or layer.
    void readdBody(RigidBody& body);
    void readdAlone(Collider& collider);
    void refreshBodyShape(RigidBody& body);
    // A body with one collider centred on its origin is that collider's shape
    // in Bullet; any other is the compound of its colliders.
    void chooseBodyShape(RigidBody& body);
    RigidBody* findOwner(const Collider& collider) const;
    void syncCollider(Collider& collider);
    void syncBody(RigidBody& body);
    // Turns the transforms' queue into the bodies and colliders to look at.
    void takeMoves();
    void markDue(Component& component);
    void markDue(Collider& collider);
    void clearDue();
    void syncJoints();
    void unlinkJointsOf(RigidBody& body);
    void wakeBodiesAround(const btCollisionObject& object);

    void beforeSubstep(float seconds);
    void afterSubstep(float seconds);
    void sweepContinuous(RigidBody& body);
    void writeBack();
    static void preTick(btDynamicsWorld* world, float seconds);
    static void postTick(btDynamicsWorld* world, float seconds);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<ContactTracker> tracker_;
    LayerMatrix matrix_;
    nlohmann::json projectSection_;
    bool readSection_ = false;

    std::vector<Collider*> colliders_;
    std::vector<RigidBody*> bodies_;
    std::vector<Joint*> joints_;
    std::uint64_t colliderSerial_ = 0;
    bool ownersDirty_ = false;
    std::vector<Collider*> dueColliders_, collidersAtWork_;
    std::vector<RigidBody*> dueBodies_, bodiesAtWork_;
    std::vector<Transform*> moved_, walk_;  // scratch, kept for their capacity
    bool applying_ = false;                 // writing dynamic bodies' poses back
    bool jointsDirty_ = false;
    bool stepping_ = false;
};

}  // namespace platform
