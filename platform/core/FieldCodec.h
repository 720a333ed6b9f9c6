/*
 * Turns JSON values into typed fields, picking a FieldCodec specialization by the field's type at
 * compile time; a type without one does not compile. Each read checks the JSON kind first, reports
 * a mismatch through the FieldReader and returns whether the value was accepted. Vectors of values
 * call the codec of their element type, so arrays nest. References differ in timing: their read
 * stores a path and defers the lookup, so the field must keep its address until then.
 */
#pragma once

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Color.h"
#include "platform/core/EnumNames.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {

// How a field's type is read from scene data. Every read reports its own
// problem through the reader and leaves the field as it was.
template <class T, class Enable = void>
struct FieldCodec;

const char* jsonTypeName(const Json& j);

template <>
struct FieldCodec<bool> {
    static const char* name() { return "boolean"; }
    static bool read(const Json& j, bool& out, FieldReader& r) {
        if (!j.is_boolean()) {
            r.error(std::string("expected a boolean, found ") + jsonTypeName(j));
            return false;
        }
        out = j.get<bool>();
        return true;
    }
};

// bool is integral too, so it is excluded here and keeps its own codec. A JSON 3 is accepted, but
// 3.0 is a floating-point number and is refused.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static const char* name() { return "integer"; }
    static bool read(const Json& j, T& out, FieldReader& r) {
        if (!j.is_number_integer()) {
            r.error(std::string("expected an integer, found ") + jsonTypeName(j));
            return false;
        }
        out = j.get<T>();
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static const char* name() { return "number"; }
    // Integers are accepted as well, so 2 and 2.0 read alike.
    static bool read(const Json& j, T& out, FieldReader& r) {
        if (!j.is_number()) {
            r.error(std::string("expected a number, found ") + jsonTypeName(j));
            return false;
        }
        // Converted into a local first, so a value that overflows T to infinity does not reach the
        // field.
        const T v = j.get<T>();
        if (!std::isfinite(v)) {
            r.error("number out of range");
            return false;
        }
        out = v;
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static const char* name() { return "text"; }
    static bool read(const Json& j, std::string& out, FieldReader& r) {
        if (!j.is_string()) {
            r.error(std::string("expected a text, found ") + jsonTypeName(j));
            return false;
        }
        out = j.get<std::string>();
        return true;
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* name() { return "enumeration"; }
    static bool read(const Json& j, E& out, FieldReader& r) {
        if (j.is_string()) {
            // Names are matched exactly, including case. For an enumeration with no declared names
            // every text fails.
            if (auto v = EnumNames::parse<E>(j.get<std::string>())) {
                out = static_cast<E>(*v);
                return true;
            }
            r.error("unknown value '" + j.get<std::string>() + "' (one of: " + EnumNames::list<E>() + ")");
            return false;
        }
        if (j.is_number_integer()) {
            const long long v = j.get<long long>();
            // Any integer passes when the enumeration has no declared names, as there is nothing
            // to check against; otherwise it must be one of the declared values.
            if (!EnumNames::declared<E>() || EnumNames::has<E>(v)) {
                out = static_cast<E>(v);
                return true;
            }
            r.error("value " + std::to_string(v) + " is not one of: " + EnumNames::list<E>());
            return false;
        }
        r.error(std::string("expected a name or number, found ") + jsonTypeName(j));
        return false;
    }
};

bool readFloats(const Json& j, float* out, int minCount, int maxCount, FieldReader& r, const char* what);

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static const char* name() { return "vector"; }
    static bool read(const Json& j, glm::vec<N, float, glm::defaultp>& out, FieldReader& r) {
        // The scratch array holds up to four components and keeps out untouched unless the whole
        // read succeeds. N is both minimum and maximum, so a three-component vector takes exactly
        // three numbers.
        float v[4] = {0, 0, 0, 0};
        if (!readFloats(j, v, N, N, r, "vector")) return false;
        for (glm::length_t i = 0; i < N; ++i) out[i] = v[i];
        return true;
    }
};

template <>
struct FieldCodec<Color> {
    static const char* name() { return "colour"; }
    // [r, g, b], [r, g, b, a] or "#rrggbb" / "#rrggbbaa".
    static bool read(const Json& j, Color& out, FieldReader& r);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static const char* name() { return "array"; }
    static bool read(const Json& j, std::vector<T>& out, FieldReader& r) {
        if (!j.is_array()) {
            r.error(std::string("expected an array, found ") + jsonTypeName(j));
            return false;
        }
        // Elements are filled in place so that deferred references keep their address.
        out.clear();
        // Sized once, before any element is read: a reference element hands out its address, and
        // growing the vector later would leave that pointing at freed memory.
        out.resize(j.size());
        bool ok = true;
        // The read stands before && so that it runs even after a failure and each bad element is
        // reported. For integers, [1, "x", 3] yields 1, 0, 3 and false.
        for (size_t i = 0; i < j.size(); ++i) ok = FieldCodec<T>::read(j[i], out[i], r) && ok;
        return ok;
    }
};

// References to objects, transforms and components are paths, resolved once
// every object of the scene exists; a component reference takes the first
// component of that type on the object.
template <class T>
struct FieldCodec<Ref<T>> {
    static const char* name() { return "reference"; }
    // True means the path was accepted, not that the target exists; a missing target is reported
    // when the deferred lookup runs.
    static bool read(const Json& j, Ref<T>& out, FieldReader& r) {
        if (j.is_null()) {
            out = nullptr;
            return true;
        }
        if (!j.is_string()) {
            r.error(std::string("expected a path to an object or null, found ") + jsonTypeName(j));
            return false;
        }
        std::string path = j.get<std::string>();
        Ref<T>* slot = &out;
        // The path is captured by value because the local is gone by then, while slot is a bare
        // pointer to the field. If the lookup fails, the field keeps its value.
        r.defer([slot, path](ReferenceResolver& resolver, FieldReader& reader) {
            SceneObject* target = resolver.resolve(path, *reader.object());
            if (!target) {
                reader.error("reference '" + path + "' points nowhere");
                return;
            }
            if constexpr (std::is_same_v<T, SceneObject>) {
                *slot = target;
            } else if constexpr (std::is_same_v<T, Transform>) {
                *slot = &target->transform();
            } else {
                T* component = target->getComponent<T>();
                if (!component) {
                    reader.error("object '" + path + "' has no component of the referenced type");
                    return;
                }
                *slot = component;
            }
        });
        return true;
    }
};

template <class T>
struct FieldCodec<Asset<T>> {
    static const char* name() { return "asset"; }
    // A missing or unreadable asset is a warning: the field keeps its path
    // and no value, and the subsystem shows or plays a placeholder.
    static bool read(const Json& j, Asset<T>& out, FieldReader& r) {
        // Null clears both path and value without a warning.
        if (j.is_null()) {
            out = {};
            return true;
        }
        if (!j.is_string()) {
            r.error(std::string("expected an asset path or null, found ") + jsonTypeName(j));
            return false;
        }
        out.path = j.get<std::string>();
        std::string problem;
        out.value = r.assets().template load<T>(out.path, problem);
        if (!out.value) r.warning(problem);
        return true;
    }
};

}  // namespace platform
