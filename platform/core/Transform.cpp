/*
 * Keeps each object's pose relative to its parent and works out world values by walking the parent
 * chain on each call, so no world value is cached and a read costs more the deeper the object
 * sits. Setters for world values convert to local ones and end in the local setters, which stamp a
 * new version and queue the transform when physics sits at or below it. Physics drains that shared
 * queue through takePhysicsQueue. The physics counts decide what gets queued, so reparenting and
 * detaching must move them along with the links.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/SceneObject.h"

namespace platform {

// Shared by all transforms, so a later change has a larger stamp than an earlier one anywhere;
// version() needs this to compare stamps of different objects.
unsigned long long Transform::changeCounter_ = 0;

namespace {
// Transforms changed since physics last looked, each once.
std::vector<Transform*> physicsQueue;
}

Transform::~Transform() {
    // The queue holds raw pointers, so an entry must not outlive its transform. The flag spares
    // the search when it is not queued.
    if (queued_) std::erase(physicsQueue, this);
}

const std::shared_ptr<bool>& Transform::aliveToken() const { return owner_.aliveToken(); }


void Transform::queue() {
    if (queued_) return;
    queued_ = true;
    physicsQueue.push_back(this);
}

void Transform::takePhysicsQueue(std::vector<Transform*>& out) {
    out.clear();
    // The swap leaves the caller's emptied buffer as the new queue, so its capacity is used again.
    out.swap(physicsQueue);
    // With the flag cleared, a change made while the caller works through `out` queues the
    // transform anew.
    for (Transform* t : out) t->queued_ = false;
}

// The walk starts at this transform, so physicsBelow_ includes its own users. A negative count
// takes users away.
void Transform::addPhysicsUsers(int count) {
    physicsHere_ += count;
    for (Transform* t = this; t; t = t->parent_) t->physicsBelow_ += count;
}

// Takes its count off the ancestors while parent_ still leads to them. The old parent's list and
// the children's own parent links are not touched here.
void Transform::detachForEngine() {
    for (Transform* p = parent_; p && physicsBelow_ != 0; p = p->parent_) p->physicsBelow_ -= physicsBelow_;
    parent_ = nullptr;
    children_.clear();
}

// A child stamped 5 under a parent stamped 9 reads 9. setParent stamps the child too, so moving
// under ancestors with older stamps still raises the result.
unsigned long long Transform::version() const {
    unsigned long long v = version_;
    for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

vec3 Transform::localEulerAngles() const { return math::toEuler(localRotation_); }

void Transform::setLocalPosition(const vec3& p) {
    localPosition_ = p;
    touch();
}

void Transform::setLocalRotation(const quat& r) {
    localRotation_ = glm::normalize(r);
    touch();
}

void Transform::setLocalScale(const vec3& s) {
    localScale_ = s;
    touch();
}

void Transform::setLocalEulerAngles(const vec3& degrees) { setLocalRotation(math::fromEuler(degrees)); }

glm::mat4 Transform::localToWorld() const {
    // Read from the right: scale, then rotation, then translation.
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    return parent_ ? parent_->localToWorld() * local : local;
}

// Needs a non-zero scale on each axis up the chain, since a flattened axis cannot be inverted.
glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

vec3 Transform::position() const {
    return parent_ ? vec3(parent_->localToWorld() * vec4(localPosition_, 1)) : localPosition_;
}

quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies axis by axis and ignores rotation, so it is only approximate where a rotated child
// sits under an unevenly scaled parent.
vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

vec3 Transform::eulerAngles() const { return math::toEuler(rotation()); }

void Transform::setPosition(const vec3& p) {
    // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
    setLocalPosition(parent_ ? vec3(parent_->worldToLocal() * vec4(p, 1)) : p);
}

void Transform::setRotation(const quat& r) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Transform::setEulerAngles(const vec3& degrees) { setRotation(math::fromEuler(degrees)); }

void Transform::setPositionAndRotation(const vec3& p, const quat& r) {
    setPosition(p);
    setRotation(r);
}

vec3 Transform::transformPoint(const vec3& local) const { return vec3(localToWorld() * vec4(local, 1)); }
vec3 Transform::inverseTransformPoint(const vec3& world) const { return vec3(worldToLocal() * vec4(world, 1)); }
// Uses rotation alone, so length is kept and scale and position play no part, unlike
// transformPoint.
vec3 Transform::transformDirection(const vec3& local) const { return rotation() * local; }
vec3 Transform::inverseTransformDirection(const vec3& world) const { return glm::inverse(rotation()) * world; }

vec3 Transform::forward() const { return rotation() * math::forward; }
vec3 Transform::right() const { return rotation() * math::right; }
vec3 Transform::up() const { return rotation() * math::up; }

void Transform::translate(const vec3& delta) { setPosition(position() + delta); }

void Transform::rotate(const vec3& eulerDegrees) { setLocalRotation(localRotation_ * math::fromEuler(eulerDegrees)); }

void Transform::lookAt(const vec3& target, const vec3& worldUp) {
    const vec3 dir = target - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (glm::dot(dir, dir) < 1e-12f) return;
    setRotation(math::lookRotation(dir, worldUp));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Starts at this transform, so it counts as its own child; setParent relies on that to refuse
// itself as parent.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

bool Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return true;
    if (parent && parent->isChildOf(*this)) return false;
    // Pose, active state and scene depend on the old chain, so they are read before any link
    // changes.
    const vec3 p = position();
    const quat r = rotation();
    const vec3 s = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    const bool wasRoot = parent_ == nullptr;
    Scene* oldScene = owner_.scene();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    // The physics below it now counts under its new ancestors.
    for (Transform* t = parent_; t && physicsBelow_ != 0; t = t->parent_) t->physicsBelow_ -= physicsBelow_;
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    for (Transform* t = parent_; t && physicsBelow_ != 0; t = t->parent_) t->physicsBelow_ += physicsBelow_;
    if (keepWorld) {
        setPosition(p);
        setRotation(r);
        const vec3 ps = parent_ ? parent_->lossyScale() : vec3(1);
        // A world scale of 6 under a parent of 2 becomes 3. Where the parent's axis is 0, the
        // world value is kept as the local one.
        setLocalScale(vec3(ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z));
    }
    // Without keepWorld no setter has run, so this is what reports the changed world pose.
    touch();
    owner_.parentChanged(wasActive, wasRoot, oldScene);
    return true;
}

Transform* Transform::child(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return owner_.rootIndex();
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Indices out of
// range go to the nearest end; roots are left as they are.
void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// An empty path gives this transform, and "a//b" reads as "a/b". The first child with a matching
// name is taken without going back, so a second "a" is not searched when the first lacks the rest.
Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            if (!t->parent_) return nullptr;
            t = t->parent_;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->owner_.name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

}  // namespace platform

