#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Collider;
struct Contact;
class ComponentClass;

// A piece of behaviour on a scene object. The engine calls its hooks:
//
//   onCreate      once, when its object is first active in the scene; fields
//                 are set, but siblings may not have been created yet.
//   onEnable      each time it becomes enabled and active in the scene
//                 (right after onCreate the first time), inside the call that
//                 causes it.
//   onFirstRun    once, before its first frame, after every component of its
//                 scene was created; siblings are ready here.
//   onFrame / onLateFrame / onPhysicsStep
//                 while enabled and active in the scene, after onFirstRun.
//   onDisable     each time it stops being enabled and active.
//   onDestroy     when it is freed at the end of the frame it was destroyed in.
//
// A disabled component gets no frame calls; its routines and delayed calls go
// on. Its routines end when its object is deactivated or destroyed. Only the
// frame hooks a class overrides are called: the engine keeps a list per hook
// of the live components whose class has it (see overriddenFrameHooks).
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    Engine& engine() const { return object_->engine(); }
    const ComponentClass* componentClass() const { return class_; }
    // Registered class name, or "Component" for an unregistered one.
    std::string className() const;
    // "Object (ClassName)"
    std::string describe() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Lookups on this component's object.
    template <class T> T* getComponent() const { return object_->getComponent<T>(); }
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        return object_->getComponentInChildren<T>(includeInactive);
    }
    template <class T> T* getComponentInParent() const { return object_->getComponentInParent<T>(); }
    bool compareTag(std::string_view tag) const { return object_->compareTag(tag); }

    // Timed routines. The first step runs inside this call. Refused (with a
    // warning) when the object is not active in the scene.
    RoutineHandle startRoutine(Routine routine, std::string name = {});
    void stopRoutine(RoutineHandle handle);
    void stopRoutines(std::string_view name);
    void stopAllRoutines();

    // Delayed calls of a registered method by name, after `seconds` of game time.
    void callLater(std::string_view method, double seconds);
    void cancelCalls(std::string_view method);
    void cancelAllCalls();
    bool hasPendingCall(std::string_view method) const;

    // Hooks of physics, called after each physics step (see Collider).
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerStay(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onContactBegin(const Contact& contact) {}

protected:
    // For a singleton that lasts the whole run: publishes this component in
    // `instance` and keeps its object across scene loads, unless another copy
    // holds it already; then this copy destroys its own object (false).
    template <class T>
    bool publishPersistent(Ref<T>& instance) {
        if (instance && instance.get() != this) {
            destroyOwnObject();
            return false;
        }
        instance = static_cast<T*>(this);
        object_->markPersistent();
        return true;
    }
    void destroyOwnObject();

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFirstRun() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onDestroy() {}

private:
    friend class Engine;
    friend class SceneObject;
    friend class Lifecycle;
    friend class ComponentIndex;
    template <class T>
    friend constexpr unsigned overriddenFrameHooks();

    SceneObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;        // enable hook delivered, disable not yet
    bool started_ = false;     // first run done
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyHookDone_ = false;
    // Kept by the engine's ComponentIndex.
    bool present_ = false;     // in the lists by type
    unsigned listed_ = 0;      // in the lists of these frame hooks
    std::uint64_t order_ = 0;  // scene order
    std::size_t allIndex_ = 0;
    ComponentIndex::Kind* kind_ = nullptr;
};

// The frame hooks (Lifecycle::bit) that class T overrides, found at compile
// time: `&T::onFrame` names Component's own hook, and is reachable from here,
// only when neither T nor a class between overrides it.
template <class T>
constexpr unsigned overriddenFrameHooks() {
    unsigned hooks = 0;
    if constexpr (!requires { &T::onFrame; }) hooks |= Lifecycle::bit(Lifecycle::Hook::Frame);
    else if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>)
        hooks |= Lifecycle::bit(Lifecycle::Hook::Frame);
    if constexpr (!requires { &T::onLateFrame; }) hooks |= Lifecycle::bit(Lifecycle::Hook::LateFrame);
    else if constexpr (!std::is_same_v<decltype(&T::onLateFrame), void (Component::*)()>)
        hooks |= Lifecycle::bit(Lifecycle::Hook::LateFrame);
    if constexpr (!requires { &T::onPhysicsStep; }) hooks |= Lifecycle::bit(Lifecycle::Hook::Physics);
    else if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>)
        hooks |= Lifecycle::bit(Lifecycle::Hook::Physics);
    return hooks;
}

}  // namespace platform
