/*
 * Keeps one ComponentClass record per registered C++ type and finds it by scene-data name or by
 * type. Registering builds the record from what the compiler knows of T (a maker and the hooks it
 * overrides) and then lets T's own declare(), if it has one, add fields and methods. byName_ owns
 * the records; byType_ only points at them.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/ComponentClass.h"

namespace platform {

// A base's declare() that takes the base's builder doesn't count for T, as the two builders are
// unrelated types.
template <class T>
concept Declares = requires(ClassBuilder<T>& b) { T::declare(b); };

// Every component class that scene data can name. Each subsystem registers
// its classes in one function; registering a class again changes nothing.
class ClassRegistry {
public:
    static ClassRegistry& global();

    template <class T>
    const ComponentClass& add(std::string name) {
        // The check is by type, so adding T again under another name returns the first record and
        // ignores the new name.
        if (auto* existing = find(std::type_index(typeid(T)))) return *existing;
        auto info = std::make_unique<ComponentClass>(name, std::type_index(typeid(T)),
                                                     [] { return std::unique_ptr<Component>(new T()); },
                                                     overriddenFrameHooks<T>());
        info->setPhysicsHooks(overridesPhysicsHooks<T>());
        if constexpr (Declares<T>) {
            ClassBuilder<T> builder(*info);
            T::declare(builder);
        }
        // Moving the unique_ptr into byName_ leaves the record where it is on the heap, so ref and
        // the pointer in byType_ stay valid.
        const ComponentClass& ref = *info;
        byType_[std::type_index(typeid(T))] = info.get();
        byName_[std::move(name)] = std::move(info);
        return ref;
    }

    const ComponentClass* find(std::string_view name) const;
    const ComponentClass* find(std::type_index type) const;
    template <class T>
    const ComponentClass* find() const {
        return find(std::type_index(typeid(T)));
    }

private:
    std::map<std::string, std::unique_ptr<ComponentClass>, std::less<>> byName_;
    std::map<std::type_index, ComponentClass*> byType_;
};

}  // namespace platform
