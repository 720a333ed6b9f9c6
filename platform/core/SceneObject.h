#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

class Component;
class ComponentClass;
class Engine;
class Scene;

template <class T>
constexpr unsigned overriddenFrameHooks();

// A named object in a scene: tag, layer, own active flag, transform and an
// ordered list of components. Created and freed only by the engine.
class SceneObject : public Tracked {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return engine_; }
    Scene* scene() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active and every ancestor active, in a loaded scene, and not destroyed.
    // Kept up to date as any of these change.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs enable or disable hooks of the subtree inside this call.
    void setActive(bool active);

    bool isDestroyed() const { return destroyed_; }
    // Keeps this root object and everything under it across scene loads.
    void markPersistent();
    bool isPersistent() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    SceneObject* parent() const;
    // "a/b/c" from the scene's roots down.
    std::string path() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A class's answer to "is it a T" is kept after the first time.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (!isGone(*c) && ComponentIndex::isA<T>(*c)) return ComponentIndex::as<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!isGone(*c) && ComponentIndex::isA<T>(*c)) out.push_back(ComponentIndex::as<T>(c.get()));
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent())
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    // A component added at run time gets its creation and enable hooks at
    // once when the object is active in the scene.
    template <class T>
    T* addComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        attach(std::move(owned), nullptr, true, overriddenFrameHooks<T>());
        return raw;
    }
    Component* addComponent(const ComponentClass& type);

    // Internal to the engine. `frameHooks` are those the component's class
    // overrides (see overriddenFrameHooks), when the caller knows them.
    static constexpr unsigned unknownFrameHooks = ~0u;
    void attach(std::unique_ptr<Component> component, const ComponentClass* type, bool runHooks = true,
                unsigned frameHooks = unknownFrameHooks);
    void parentChanged(bool wasActiveInHierarchy, bool wasRoot, Scene* oldScene);
    int rootIndex() const;
    void setSceneOfRoot(Scene* scene);
    void markDestroyed();
    // Frees one component (its hooks have run).
    void detach(Component& component);
    void setActiveSelfSilently(bool active);
    // Works out activeInHierarchy again for this object and, where it
    // changed, below it; the engine's lists by type follow.
    void refreshActive();
    // Gives this object's and its descendants' components their scene order again.
    void reorder(bool persistent);

private:
    static bool isGone(const Component& c);
    void markDestroyedTree();
    void giveOrder(Component& c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->object().collectInChildren<T>(out, includeInactive);
    }

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool activeInHierarchy_ = false;
    std::uint64_t order_;           // scene order (see ComponentIndex)
    std::uint64_t componentsAdded_ = 0;
    Scene* scene_ = nullptr;  // meaningful on roots
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
