/*
 * Turns one entry of scene data into a checked call, and later makes that call. read() checks the
 * entry's shape, finds the class and method, matches the argument's kind to the method's, and last
 * reads the target. The component itself is looked up in a deferred step, once references can be
 * resolved. invoke() does nothing while that component is unset or once it is destroyed.
 */
#include "platform/ui/Binding.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Log.h"

namespace platform::ui {

namespace {

const char* const keys[] = {"target", "component", "method", "argument", "eventValue"};

// What a call's argument may be given to: the same kind, or an integer
// where a number is taken. Anything else would lose or invent meaning.
bool accepts(ArgKind method, ArgKind given) { return method == given || (method == ArgKind::Float && given == ArgKind::Int); }

}  // namespace

// `out` must stay at the same address until the deferred step has run, because that step writes
// through a pointer to it. On failure it may be left partly filled.
bool Binding::read(const Json& j, ArgKind eventKind, int index, Binding& out, FieldReader& reader) {
    // Errors count from one: index 0 is reported as "call 1: ".
    const std::string at = "call " + std::to_string(index + 1) + ": ";
    auto fail = [&](const std::string& message) {
        reader.error(at + message);
        return false;
    };
    if (!j.is_object()) return fail(std::string("expected an object, found ") + jsonTypeName(j));
    // An unknown key is an error, so a misspelt "argument" is reported by its own name instead of
    // being ignored.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(std::begin(keys), std::end(keys), it.key()) == std::end(keys))
            return fail("unknown key '" + it.key() + "' (keys: target, component, method, argument, eventValue)");
    for (const char* required : {"target", "component", "method"})
        if (!j.contains(required) || !j[required].is_string())
            return fail(std::string("\"") + required + "\" must be given as a text");

    const std::string type = j["component"].get<std::string>();
    const ComponentClass* cls = ClassRegistry::global().find(type);
    if (!cls) return fail("unknown component '" + type + "'");
    out.method_ = j["method"].get<std::string>();
    const MethodInfo* method = cls->method(out.method_);
    if (!method) return fail("component '" + type + "' has no method '" + out.method_ + "'");
    out.class_ = cls;

    const bool hasArgument = j.contains("argument");
    out.passEventValue_ = false;
    if (auto ev = j.find("eventValue"); ev != j.end()) {
        if (!ev->is_boolean()) return fail("\"eventValue\" must be a boolean");
        out.passEventValue_ = ev->get<bool>();
    }
    // Only a true "eventValue" conflicts with an argument; false beside one is accepted.
    if (hasArgument && out.passEventValue_) return fail("give either \"argument\" or \"eventValue\", not both");

    const std::string signature = type + "." + out.method_;
    if (out.passEventValue_) {
        if (eventKind == ArgKind::None) return fail("this event has no value to pass");
        if (method->arg == ArgKind::None) return fail(signature + " takes no argument");
        if (!accepts(method->arg, eventKind))
            return fail(signature + " takes " + argKindName(method->arg) + ", and this event gives " +
                        argKindName(eventKind));
    } else if (hasArgument) {
        const Json& a = j["argument"];
        // Integers are tested before numbers in general, since an integer is a number too: 2 is
        // stored as an int, 0.2 as a float. A Float method takes either, an Int method only the
        // first.
        if (a.is_boolean()) out.constant_ = a.get<bool>();
        else if (a.is_number_integer()) out.constant_ = a.get<int>();
        else if (a.is_number()) out.constant_ = a.get<float>();
        else if (a.is_string()) out.constant_ = a.get<std::string>();
        else return fail(std::string("\"argument\" must be a number, a boolean or a text, found ") + jsonTypeName(a));
        if (method->arg == ArgKind::None) return fail(signature + " takes no argument");
        if (!accepts(method->arg, kindOf(out.constant_)))
            return fail(signature + " takes " + argKindName(method->arg) + ", not " + argKindName(kindOf(out.constant_)));
    } else if (method->arg != ArgKind::None) {
        return fail(signature + " takes " + argKindName(method->arg) +
                    ": give an \"argument\" or \"eventValue\": true");
    }

    if (!FieldCodec<Ref<SceneObject>>::read(j["target"], out.object_, reader)) return false;
    Binding* slot = &out;
    // `at` and `type` are captured by copy because they are locals of read(), gone by the time
    // this runs. The class pointer comes from the global registry.
    reader.defer([slot, cls, at, type](ReferenceResolver&, FieldReader& r) {
        SceneObject* target = slot->object_.get();
        if (!target) return;  // the reference reported it
        // Classes are compared by identity and the first match wins, so a second component of the
        // same class on the object is never reached.
        for (auto& c : target->components())
            if (c->componentClass() == cls) {
                slot->component_ = c.get();
                return;
            }
        r.error(at + "object '" + target->path() + "' has no component '" + type + "'");
    });
    return true;
}

void Binding::invoke(const Value& eventValue) const {
    Component* target = component_.get();
    if (!target || target->isDestroyed() || !class_) return;
    // With neither an argument nor the event's value, constant_ is passed as read() left it,
    // untouched.
    if (!class_->call(*target, method_, passEventValue_ ? eventValue : constant_))
        Log::warning("interface: " + target->describe() + "." + method_ + " could not be called");
}

}  // namespace platform::ui
