#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Value.h"

namespace platform {

class Component;

// A field that scene data may set, by name.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<bool(Component&, const Json&, FieldReader&)> read;
};

// A method that delayed calls, animation events and interface bindings call by name.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

// What the engine knows of one component class: its name in scene data, how
// to make one, its fields and its callable methods (its bases' included).
class ComponentClass {
public:
    ComponentClass(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> make,
                   unsigned frameHooks = Lifecycle::frameHooks)
        : name_(std::move(name)), type_(type), make_(std::move(make)), frameHooks_(frameHooks) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    // The frame hooks (Lifecycle::bit) the class overrides.
    unsigned frameHooks() const { return frameHooks_; }
    std::unique_ptr<Component> make() const { return make_(); }
    // Whether the class has any trigger or contact hook of its own, so that
    // physics collects pairs only for the colliders someone listens to.
    bool hasPhysicsHooks() const { return physicsHooks_; }
    void setPhysicsHooks(bool hooks) { physicsHooks_ = hooks; }

    const FieldInfo* field(std::string_view name) const;
    const MethodInfo* method(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }

    // Calls a method, converting a numeric argument to the kind it takes.
    // False (and nothing called) when the name is unknown or the value can't
    // be given to it.
    bool call(Component& target, std::string_view method, const Value& argument = {}) const;

    void addField(FieldInfo f);
    void addMethod(MethodInfo m);

private:
    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> make_;
    unsigned frameHooks_;
    bool physicsHooks_ = true;
    std::vector<FieldInfo> fields_;
    std::map<std::string, MethodInfo, std::less<>> methods_;
};

// Whether T, or a class between it and Component, overrides a trigger or
// contact hook. A hook redeclared out of reach (protected or private) is
// taken as overridden.
template <class T>
constexpr bool overridesPhysicsHooks() {
    bool any = false;
    if constexpr (requires { &T::onTriggerEnter; })
        any = any || !std::is_same_v<decltype(&T::onTriggerEnter), decltype(&Component::onTriggerEnter)>;
    else any = true;
    if constexpr (requires { &T::onTriggerStay; })
        any = any || !std::is_same_v<decltype(&T::onTriggerStay), decltype(&Component::onTriggerStay)>;
    else any = true;
    if constexpr (requires { &T::onTriggerExit; })
        any = any || !std::is_same_v<decltype(&T::onTriggerExit), decltype(&Component::onTriggerExit)>;
    else any = true;
    if constexpr (requires { &T::onContactBegin; })
        any = any || !std::is_same_v<decltype(&T::onContactBegin), decltype(&Component::onContactBegin)>;
    else any = true;
    return any;
}

// Converts a call argument to what a method takes; false if it can't.
bool convertArgument(const Value& in, ArgKind to, Value& out);

template <class A>
constexpr ArgKind argKindFor() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>) return ArgKind::Float;
    else return ArgKind::Text;
}

// Handed to a class's static declare() to list its fields and methods.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ComponentClass& c) : class_(c) {}

    template <class M, class C>
        requires std::is_base_of_v<C, T>
    ClassBuilder& field(std::string name, M C::*member) {
        class_.addField({std::move(name), FieldCodec<M>::name(), [member](Component& c, const Json& j, FieldReader& r) {
                             return FieldCodec<M>::read(j, static_cast<C&>(c).*member, r);
                         }});
        return *this;
    }

    template <class R, class C>
        requires std::is_base_of_v<C, T>
    ClassBuilder& method(std::string name, R (C::*fn)()) {
        class_.addMethod({std::move(name), ArgKind::None, [fn](Component& c, const Value&) { (static_cast<C&>(c).*fn)(); }});
        return *this;
    }

    template <class R, class C, class A>
        requires std::is_base_of_v<C, T>
    ClassBuilder& method(std::string name, R (C::*fn)(A)) {
        constexpr ArgKind kind = argKindFor<A>();
        class_.addMethod({std::move(name), kind, [fn](Component& c, const Value& v) {
                              using D = std::decay_t<A>;
                              if constexpr (kind == ArgKind::Bool) (static_cast<C&>(c).*fn)(std::get<bool>(v));
                              else if constexpr (kind == ArgKind::Int)
                                  (static_cast<C&>(c).*fn)(static_cast<D>(std::get<int>(v)));
                              else if constexpr (kind == ArgKind::Float)
                                  (static_cast<C&>(c).*fn)(static_cast<D>(std::get<float>(v)));
                              else (static_cast<C&>(c).*fn)(std::get<std::string>(v));
                          }});
        return *this;
    }

    // Declares the fields and methods of a base class on this class too.
    template <class B>
        requires std::is_base_of_v<B, T>
    ClassBuilder& inherit() {
        ClassBuilder<B> base(class_);
        B::declare(base);
        return *this;
    }

private:
    template <class>
    friend class ClassBuilder;
    ComponentClass& class_;
};

}  // namespace platform
