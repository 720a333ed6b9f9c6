#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Lifecycle.h"

namespace platform {

class Component;

// The engine's lists of components, so that a frame never walks the scene:
//
//  - per frame hook (frame, late frame, physics step), the live components
//    (enable hook delivered, disable not yet) whose class overrides it; kept
//    by the enable and disable hooks;
//  - per queried type, the components on objects active in the scene that
//    are not destroyed, enabled or not; kept as objects are activated,
//    deactivated and destroyed and as components are added and destroyed.
//
// Every list reads in scene order. Each object has an order key, given when it
// is made (a scene is built in its order), and its components follow it in
// the order they were added; the keys are given again when an object moves
// between the persistent scene and the others, so that persistent objects
// come first. An object made or moved under a parent at run time keeps its
// key: it comes after what was there before. A list is sorted again only
// when it changed out of order.
class ComponentIndex {
public:
    // What one concrete component class is, found once per class.
    struct Kind {
        unsigned hooks;  // Lifecycle::bit of each frame hook the class overrides
        std::vector<signed char> isA;  // by type slot: -1 not known yet, 0 no, 1 yes
    };
    using TypeTest = bool (*)(const Component*);

    ComponentIndex();
    ~ComponentIndex();
    ComponentIndex(const ComponentIndex&) = delete;
    ComponentIndex& operator=(const ComponentIndex&) = delete;

    Kind& kindOf(std::type_index type, unsigned hooks);
    // A small number for each type ever asked about, the same in every engine.
    static std::size_t slotOf(std::type_index type);
    template <class T>
    static std::size_t slotOf() {
        static const std::size_t slot = slotOf(std::type_index(typeid(T)));
        return slot;
    }
    template <class T>
    static bool test(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    // Whether a component is of a type (its class or a base), without a cast
    // after the first answer for its class.
    static bool isA(const Component& c, std::size_t slot, TypeTest belongs);
    template <class T>
    static bool isA(const Component& c) {
        return isA(c, slotOf<T>(), &test<T>);
    }
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);
    }

    // Order keys of objects; an object's components take the next ones.
    static constexpr std::uint64_t componentsPerObject = std::uint64_t{1} << 20;
    std::uint64_t objectKey(bool persistent);

    // Frame hooks, for the enable and disable hooks.
    void addLive(Component& c);
    void removeLive(Component& c);
    // The live components whose class overrides a frame hook, in scene order.
    const std::vector<Component*>& live(Lifecycle::Hook hook);

    // Components on objects active in the scene.
    void addPresent(Component& c);
    void removePresent(Component& c);
    // Those of a type, in scene order. Don't change the scene while reading it.
    const std::vector<Component*>& present(std::size_t slot, TypeTest belongs);
    template <class T>
    const std::vector<Component*>& present() {
        return present(slotOf<T>(), &test<T>);
    }

    // Out of every list, before it is freed.
    void forget(Component& c);
    // Order keys were given again: every list sorts before its next read.
    void orderChanged() { ++epoch_; }

private:
    struct List {
        std::vector<Component*> items;  // a removed one leaves a hole until the next read
        std::size_t holes = 0;
        bool unsorted = false;
        std::uint64_t sortedAt = 0;
        std::uint64_t lastKey = 0;
    };
    struct Bucket {
        std::size_t slot;
        TypeTest belongs;
        List list;
    };
    void add(List& list, Component* c);
    void remove(List& list, Component* c);
    void tidy(List& list);

    static constexpr int hookLists = 3;
    List hooks_[hookLists];
    std::vector<std::unique_ptr<Bucket>> buckets_;
    std::vector<Bucket*> bucketBySlot_;
    std::vector<Component*> all_;  // every present component, in no order
    std::unordered_map<std::type_index, std::unique_ptr<Kind>> kinds_;
    std::uint64_t nextKey_ = 0;
    std::uint64_t epoch_ = 1;
};

}  // namespace platform
