#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ComponentIndex.h"
#include "platform/core/DelayedCalls.h"
#include "platform/core/GameTime.h"
#include "platform/core/Input.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Overlay.h"
#include "platform/core/Project.h"
#include "platform/core/Random.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Subsystem.h"

namespace platform {

class Component;
class SceneManager;

struct EngineOptions {
    std::filesystem::path assets;  // the assets folder
    std::uint64_t seed = 1;
    bool headless = true;
    // Frames measured by the clock are clamped to this; fixed frames are not.
    double maxFrameTime = 0.1;
    int maxPhysicsStepsPerFrame = 8;
};

// The running game: time, randomness, input, the loaded scenes and their
// objects, routines, delayed calls and the subsystems, driven one frame at
// a time in a fixed order (see runFrame).
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    const EngineOptions& options() const { return options_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Overlay& overlay() { return overlay_; }
    AssetStore& assets() { return assets_; }
    const Project& project() const { return project_; }
    void setProject(Project project) { project_ = std::move(project); }
    ClassRegistry& classes() { return ClassRegistry::global(); }
    SceneManager& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    template <class S, class... Args>
    S& addSubsystem(Args&&... args) {
        auto s = std::make_unique<S>(*this, std::forward<Args>(args)...);
        S& ref = *s;
        subsystemsByType_[std::type_index(typeid(S))] = s.get();
        subsystems_.push_back(std::move(s));
        return ref;
    }
    template <class S>
    S* subsystem() const {
        auto it = subsystemsByType_.find(std::type_index(typeid(S)));
        return it == subsystemsByType_.end() ? nullptr : static_cast<S*>(it->second);
    }
    const std::vector<std::unique_ptr<Subsystem>>& subsystems() const { return subsystems_; }

    // One frame of `seconds`. A measured frame is clamped; a fixed one is
    // taken as given (headless runs and tests).
    void runFrame(double seconds, bool measured = false);
    bool inFrame() const { return inFrame_; }
    // While suspended (an advertisement over the game) a frame reads input
    // and renders, and nothing else: no game time passes, no hook or routine runs.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    bool suspended() const { return suspended_; }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Objects. A new object is a root of the active scene unless given a parent.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Takes effect at the end of the frame; the object gets no calls from now on.
    void destroy(SceneObject& object);
    void destroy(Component& component);

    Scene& activeScene();
    Scene& persistentScene() { return persistent_; }
    // Persistent scene first, then the active scene; depth first.
    void forEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive = false) const;
    SceneObject* findObject(std::string_view name) const;  // active objects only
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;

    // On objects active in the scene, enabled or not, persistent ones
    // included, in scene order. Read from lists the engine keeps, not by
    // walking the scene.
    template <class T>
    T* findObjectOfType() const {
        const auto& all = componentsOfType<T>();
        return all.empty() ? nullptr : ComponentIndex::as<T>(all.front());
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        const auto& all = componentsOfType<T>();
        std::vector<T*> out;
        out.reserve(all.size());
        for (Component* c : all) out.push_back(ComponentIndex::as<T>(c));
        return out;
    }
    // The same list itself, without a copy: for engine code that reads it
    // without running game code (which could change it) on the way.
    template <class T>
    const std::vector<Component*>& componentsOfType() const {
        return index_.present<T>();
    }

    // Internal: ownership and the lists the lifecycle keeps.
    ComponentIndex& componentIndex() { return index_; }
    SceneObject& own(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> disown(SceneObject& object);
    void queueFirstRun(Component& component);
    void runPendingFirstRuns();
    void flushDestroyed();
    void moveToPersistent(SceneObject& root);
    // Replaces the active scene with `next`, whose roots are already owned.
    void replaceActiveScene(std::unique_ptr<Scene> next);
    template <class F>
    void forEachSubsystem(F f) {
        for (auto& s : subsystems_) f(*s);
    }

private:
    void callFrameHook(Lifecycle::Hook hook);

    EngineOptions options_;
    GameTime time_;
    Random random_;
    Input input_;
    Overlay overlay_;
    AssetStore assets_;
    Project project_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    // Before every owner of objects, so that it outlives them all.
    mutable ComponentIndex index_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemsByType_;

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    Scene persistent_{"Persistent", -1, true};
    std::unique_ptr<Scene> active_;
    std::vector<Ref<Component>> firstRuns_;
    std::vector<SceneObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::vector<Component*> hookBatch_;
    bool inFrame_ = false;
    bool quit_ = false;
    bool suspended_ = false;
};

}  // namespace platform
