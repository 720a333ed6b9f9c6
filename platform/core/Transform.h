#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and
// the ordered children. World values are derived from the chain of parents.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    const std::shared_ptr<bool>& aliveToken() const;

    // Local values.
    const vec3& localPosition() const { return localPosition_; }
    const quat& localRotation() const { return localRotation_; }
    const vec3& localScale() const { return localScale_; }
    vec3 localEulerAngles() const;
    void setLocalPosition(const vec3& p);
    void setLocalRotation(const quat& r);
    void setLocalScale(const vec3& s);
    void setLocalEulerAngles(const vec3& degrees);

    // World values.
    vec3 position() const;
    quat rotation() const;
    vec3 lossyScale() const;
    vec3 eulerAngles() const;
    void setPosition(const vec3& p);
    void setRotation(const quat& r);
    void setEulerAngles(const vec3& degrees);
    void setPositionAndRotation(const vec3& p, const quat& r);

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    vec3 transformPoint(const vec3& local) const;
    vec3 inverseTransformPoint(const vec3& world) const;
    vec3 transformDirection(const vec3& local) const;
    vec3 inverseTransformDirection(const vec3& world) const;

    vec3 forward() const;
    vec3 right() const;
    vec3 up() const;

    void translate(const vec3& delta);  // in world space
    void rotate(const vec3& eulerDegrees);  // about local axes
    void lookAt(const vec3& target, const vec3& worldUp = math::up);
    void lookAt(const Transform& target, const vec3& worldUp = math::up) { lookAt(target.position(), worldUp); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world pose unless keepWorld is false. Refuses cycles.
    bool setParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isChildOf(const Transform& ancestor) const;
    // A descendant by path of names, "Hands/Key" (direct children first).
    Transform* find(std::string_view path) const;

    // Bumped on every change of this transform or any ancestor's; lets
    // physics and rendering notice moves cheaply.
    unsigned long long version() const;

    // Physics side: how many physics components sit on this transform, and
    // on it and below it. A change of a transform with some at or below it
    // queues it once, so that physics looks only at what moved.
    int physicsHere() const { return physicsHere_; }
    int physicsBelow() const { return physicsBelow_; }
    void addPhysicsUsers(int count);
    // Queues it when physics sits on it (a layer change, say).
    void queueForPhysics() {
        if (physicsHere_ > 0) queue();
    }
    // Hands the queue over into `out` (its old contents dropped) and starts
    // a new one; each entry changed at least once since the last hand-over.
    static void takePhysicsQueue(std::vector<Transform*>& out);

    // Engine side: lists and links changed without any hook.
    std::vector<Transform*>& childrenForEngine() { return children_; }
    void detachForEngine();

private:
    friend class SceneObject;
    void touch() {
        version_ = ++changeCounter_;
        if (physicsBelow_ > 0) queue();
    }
    void queue();
    static unsigned long long changeCounter_;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    vec3 localPosition_{0};
    quat localRotation_{1, 0, 0, 0};
    vec3 localScale_{1};
    unsigned long long version_ = 0;
    int physicsHere_ = 0, physicsBelow_ = 0;
    bool queued_ = false;
};

}  // namespace platform
