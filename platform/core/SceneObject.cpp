/*
 * Keeps an object's components, order keys and cached active state in step with the engine's
 * component index. The active state depends on the parent or, for a root, on its scene, so
 * refreshActive() recomputes it after a change and passes it down the tree. Activation and
 * reparenting first settle the state of the whole subtree and only then run hooks through
 * Lifecycle. Destruction here only marks objects and takes their components out of the index.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace platform {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), order_(engine.componentIndex().objectKey(false)) {}

// Components get order_ + 1, + 2 and so on, in the order added. The counter stops at
// componentsPerObject - 1, so with a limit of 4 the keys would be +1, +2, +3, +3: extra components
// share the last key.
void SceneObject::giveOrder(Component& c) {
    if (componentsAdded_ + 1 < ComponentIndex::componentsPerObject) ++componentsAdded_;
    c.order_ = order_ + componentsAdded_;
}

// Removes components last to first, each forgotten by the index while it still exists.
SceneObject::~SceneObject() {
    while (!components_.empty()) {
        engine_.componentIndex().forget(*components_.back());
        components_.pop_back();
    }
}

// Only the root's scene_ counts; the field is not kept up to date on objects below it.
Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->transform_.parent()) o = &o->transform_.parent()->object();
    return o->scene_;
}

SceneObject* SceneObject::parent() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= Project::layerCount) {
        Log::warning("layer " + std::to_string(layer) + " out of range on '" + name_ + "'");
        return;
    }
    if (layer != layer_) transform_.queueForPhysics();
    layer_ = layer;
}

void SceneObject::refreshActive() {
    const bool now = !destroyed_ && activeSelf_ &&
                     (transform_.parent() ? transform_.parent()->object().activeInHierarchy_
                                          : scene_ != nullptr && scene_->isLoaded());
    // Below an object whose state holds, nothing changed either.
    if (now == activeInHierarchy_) return;
    // Set before the recursion, because the children read it as their parent's state. A child with
    // activeSelf_ false stays inactive and ends the descent there.
    activeInHierarchy_ = now;
    ComponentIndex& index = engine_.componentIndex();
    for (auto& c : components_) {
        if (now && !c->isDestroyed()) index.addPresent(*c);
        else index.removePresent(*c);
    }
    for (Transform* child : transform_.children()) child->object().refreshActive();
}

// Takes a new key for the object before its children, so parents are numbered ahead of their
// subtree. Resetting the counter renumbers the components from 1 in list order.
void SceneObject::reorder(bool persistent) {
    ComponentIndex& index = engine_.componentIndex();
    order_ = index.objectKey(persistent);
    componentsAdded_ = 0;
    for (auto& c : components_) giveOrder(*c);
    for (Transform* child : transform_.children()) child->object().reorder(persistent);
    index.orderChanged();
}

void SceneObject::setSceneOfRoot(Scene* scene) {
    scene_ = scene;
    refreshActive();
}

// Updates the state and the index but runs no hooks.
void SceneObject::setActiveSelfSilently(bool active) {
    activeSelf_ = active;
    refreshActive();
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    refreshActive();
    const bool now = activeInHierarchy_;
    // Under an inactive parent only activeSelf_ changes, so no hooks run; they follow when the
    // parent is activated.
    if (was == now) return;
    if (now) Lifecycle::activateTree(*this);
    else Lifecycle::deactivateTree(*this);
}

// Expects the transform to have its new parent already; the arguments describe the state before
// the move.
void SceneObject::parentChanged(bool wasActive, bool wasRoot, Scene* oldScene) {
    const bool isRoot = transform_.parent() == nullptr;
    if (wasRoot && !isRoot && oldScene) oldScene->removeRoot(this);
    if (!wasRoot && isRoot) {
        // An object that becomes a root stays in the scene it was in. This must precede
        // refreshActive(), which reads a root's scene_.
        scene_ = oldScene;
        if (oldScene) oldScene->addRoot(this);
    }
    refreshActive();
    // Moved into or out of the persistent scene: its place in scene order changes.
    const bool wasPersistent = oldScene && oldScene->isPersistent();
    if (isPersistent() != wasPersistent) reorder(isPersistent());
    const bool now = activeInHierarchy_;
    if (wasActive == now) return;
    if (now) Lifecycle::activateTree(*this);
    else Lifecycle::deactivateTree(*this);
}

int SceneObject::rootIndex() const {
    Scene* s = scene();
    return s ? s->indexOf(this) : -1;
}

// Builds from the object upwards: "Handle", then "Leaf/Handle", then "Door/Leaf/Handle".
std::string SceneObject::path() const {
    std::string p = name_;
    for (const SceneObject* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
    return p;
}

void SceneObject::markPersistent() {
    if (transform_.parent()) {
        Log::warning("'" + path() + "' is not a root object and cannot be kept across scene loads");
        return;
    }
    if (destroyed_ || (scene_ && scene_->isPersistent())) return;
    engine_.moveToPersistent(*this);
}

bool SceneObject::isPersistent() const {
    Scene* s = scene();
    return s && s->isPersistent();
}

bool SceneObject::isGone(const Component& c) { return c.isDestroyed(); }

Component* SceneObject::addComponent(const ComponentClass& type) {
    auto owned = type.make();
    Component* raw = owned.get();
    attach(std::move(owned), &type);
    return raw;
}

void SceneObject::attach(std::unique_ptr<Component> component, const ComponentClass* type, bool runHooks,
                         unsigned frameHooks) {
    Component* raw = component.get();
    raw->object_ = this;
    raw->class_ = type ? type : ClassRegistry::global().find(std::type_index(typeid(*raw)));
    // A type the registry does not know has a null class_ and gets the full Lifecycle::frameHooks
    // value instead.
    if (frameHooks == unknownFrameHooks) frameHooks = raw->class_ ? raw->class_->frameHooks() : Lifecycle::frameHooks;
    ComponentIndex& index = engine_.componentIndex();
    raw->kind_ = &index.kindOf(std::type_index(typeid(*raw)), frameHooks);
    giveOrder(*raw);
    components_.push_back(std::move(component));
    // Hooks come last, so during them the component already has its owner, kind and order and is
    // listed as present.
    if (activeInHierarchy_) index.addPresent(*raw);
    if (runHooks && activeInHierarchy_) Lifecycle::bringUp(*raw);
}

// Erasing destroys the component, so the reference is dangling afterwards and the index must
// forget it first. A component of another object is ignored.
void SceneObject::detach(Component& component) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (it->get() == &component) {
            engine_.componentIndex().forget(component);
            components_.erase(it);
            return;
        }
}

// Marks the whole subtree before refreshing, so the refresh finds every object in it destroyed. No
// hooks run here and nothing is freed.
void SceneObject::markDestroyed() {
    markDestroyedTree();
    refreshActive();
}

void SceneObject::markDestroyedTree() {
    destroyed_ = true;
    for (auto& c : components_) {
        c->stopAllRoutines();
        c->cancelAllCalls();
        c->destroyed_ = true;
    }
    for (Transform* child : transform_.children()) child->object().markDestroyedTree();
}

}  // namespace platform
