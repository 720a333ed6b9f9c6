#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/ShapeSource.h"
#include "platform/physics/CollisionLink.h"
#include "platform/physics/ColliderDebugShape.h"
#include "platform/physics/ShapeKind.h"

class btCollisionObject;
class btCollisionShape;

namespace platform {

class PhysicsWorld;
class RigidBody;

// A collision shape on a scene object, following the object's position,
// rotation and scale, offset by `center` in the object's own space.
//
// It belongs to the rigid body of its nearest ancestor (its own object
// included) that has one, whatever the order in which they were created;
// without one it is static scenery that can still be moved by moving its
// transform. A trigger collider passes everything through and reports
// overlaps instead.
//
// Physics calls, after each physics step, to every component of the
// collider's own object that is not destroyed (enabled or not, as long as
// the object is active in the scene):
//   onTriggerEnter/Stay/Exit(other)  while a trigger overlaps another
//                                     collider (stay on every step of the
//                                     overlap, the entering one included);
//   onContactBegin(contact)           once per new touch of two solid
//                                     colliders where one belongs to a
//                                     dynamic body; also to the components
//                                     of the body's object when that is
//                                     another object.
// Disabling or destroying a collider, or deactivating its object, ends its
// overlaps and contacts without any exit call. Colliders of one object, or
// of one body, never meet each other.
class Collider : public Component, public ShapeSource {
public:
    Collider();
    ~Collider() override;
    static void declare(ClassBuilder<Collider>& c);

    virtual ShapeKind kind() const = 0;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const vec3& center() const { return center_; }
    void setCenter(const vec3& center);

    // The body this collider belongs to now: the nearest one up its parents.
    RigidBody* attachedRigidBody() const;
    // The object that casts and contacts report: the body's object, or this one's.
    SceneObject& hitObject() const;
    // Where the shape is: the world position of `center` and the object's rotation.
    vec3 worldCenter() const;
    glm::mat4 shapeFrame() const;
    // Whether Bullet knows the shape now (enabled, active, with a valid shape).
    bool inWorld() const;
    // Whether a world point lies inside the shape (never for a triangle mesh,
    // which has no inside).
    bool containsPoint(const vec3& worldPoint) const;

    // ShapeSource: a disabled collider offers nothing.
    void appendWorldTriangles(std::vector<vec3>& out) const override;
    bool isTriggerShape() const override { return trigger_; }
    bool isStaticShape() const override { return attachedRigidBody() == nullptr; }

    ColliderDebugShape debugShape() const;

protected:
    // A shape for the object's world scale, or nothing with `problem` filled.
    virtual std::unique_ptr<btCollisionShape> buildShape(const vec3& scale, std::string& problem) = 0;
    // The shape's triangles in its frame, at the given world scale.
    virtual void appendShapeTriangles(const vec3& scale, std::vector<vec3>& out) const = 0;
    // Size for debug views (see ColliderDebugShape::size).
    virtual vec3 debugSize(const vec3& scale) const = 0;
    // A point in the shape's frame, at the given world scale.
    virtual bool containsLocalPoint(const vec3& point, const vec3& scale) const = 0;
    // A field of the shape changed: it is built again now.
    void shapeChanged();

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend struct Caster;

    enum class Placement { None, Alone, Child };

    bool trigger_ = false;
    vec3 center_{0};

    // Kept by the world.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> alone_;  // its own object, when it is not a compound child
    CollisionLink link_;
    Ref<RigidBody> owner_;
    Placement placement_ = Placement::None;
    bool shapeDirty_ = true;
    bool placeDue_ = false;
    bool syncDue_ = false;  // in the world's list of what to look at
    std::uint64_t serial_ = 0;  // given once, when it first joins a world
    bool reportedProblem_ = false;
    vec3 builtScale_{0};
    unsigned long long syncedVersion_ = ~0ull;
    int syncedLayer_ = -1;
    std::vector<const Transform*> chain_;  // its object's transform and its ancestors' when placed
    std::uint64_t heardStep_ = 0;           // the step `heard_` was found for
    bool heard_ = false;                    // some component would hear its pairs
};

}  // namespace platform
