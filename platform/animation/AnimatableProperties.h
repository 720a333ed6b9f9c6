#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// Properties of component classes that clips may animate, by class and
// name. Each module registers the properties of its own classes once, for
// instance an image's colour:
//
//   AnimatableProperties::global().add<Image, Color>(
//       "color", [](const Image& i) { return i.color(); }, [](Image& i, const Color& c) { i.setColor(c); });
//
// or a plain field with add("alpha", &Panel::alpha). A clip's property track
// names the class as scene data does ("component": "Image") and the property
// ("property": "color"); the property's kind says how many numbers its keys give.
class AnimatableProperties {
public:
    enum class Kind { Float, Vec2, Vec3, Vec4, Colour };

    // Values travel as four numbers, the unused ones 0 (and the fourth 1).
    struct Property {
        std::string name;
        Kind kind = Kind::Float;
        std::function<Component*(const SceneObject&)> find;  // first component of the class on an object
        std::function<vec4(const Component&)> get;
        std::function<void(Component&, const vec4&)> set;
    };

    static AnimatableProperties& global();

    template <class T, class V>
    void add(std::string name, std::function<V(const T&)> get, std::function<void(T&, const V&)> set) {
        Property p;
        p.name = name;
        p.kind = kindOf<V>();
        p.find = [](const SceneObject& o) -> Component* { return o.getComponent<T>(); };
        p.get = [get](const Component& c) { return toValue(get(static_cast<const T&>(c))); };
        p.set = [set](Component& c, const vec4& v) { set(static_cast<T&>(c), fromValue<V>(v)); };
        byType_[std::type_index(typeid(T))][std::move(name)] = std::move(p);
    }

    template <class T, class V>
    void add(std::string name, V T::*field) {
        add<T, V>(
            std::move(name), [field](const T& t) { return t.*field; }, [field](T& t, const V& v) { t.*field = v; });
    }

    const Property* find(std::type_index type, std::string_view name) const;
    // By the class's name in scene data; null with `problem` set when none.
    const Property* find(std::string_view className, std::string_view name, std::string& problem) const;

    static const char* kindName(Kind kind);
    // Whether keys of `width` numbers fit a property of this kind.
    static bool accepts(Kind kind, int width);

private:
    template <class V>
    static constexpr Kind kindOf() {
        if constexpr (std::is_same_v<V, float>) return Kind::Float;
        else if constexpr (std::is_same_v<V, vec2>) return Kind::Vec2;
        else if constexpr (std::is_same_v<V, vec3>) return Kind::Vec3;
        else if constexpr (std::is_same_v<V, vec4>) return Kind::Vec4;
        else {
            static_assert(std::is_same_v<V, Color>, "animatable properties are float, vec2, vec3, vec4 or Color");
            return Kind::Colour;
        }
    }
    static vec4 toValue(float v) { return {v, 0, 0, 1}; }
    static vec4 toValue(const vec2& v) { return {v.x, v.y, 0, 1}; }
    static vec4 toValue(const vec3& v) { return {v.x, v.y, v.z, 1}; }
    static vec4 toValue(const vec4& v) { return v; }
    static vec4 toValue(const Color& c) { return c.vec(); }
    template <class V>
    static V fromValue(const vec4& v) {
        if constexpr (std::is_same_v<V, float>) return v.x;
        else if constexpr (std::is_same_v<V, vec2>) return vec2(v);
        else if constexpr (std::is_same_v<V, vec3>) return vec3(v);
        else if constexpr (std::is_same_v<V, vec4>) return v;
        else return Color{v.x, v.y, v.z, v.w};
    }

    std::map<std::type_index, std::map<std::string, Property, std::less<>>> byType_;
};

}  // namespace platform
