#pragma once

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Value.h"

namespace platform {
class Component;
class ComponentClass;
}  // namespace platform

namespace platform::ui {

// One call that scene data binds to an interface event: a method, found by
// name in the class registry, of a component on a target object, given a
// constant or the event's own value. Written in scene data as
//
//   { "target": "/Menu", "component": "EstadoMenu", "method": "ActivarCarpeta", "argument": 0.2 }
//   { "target": "../Panel", "component": "Sensibilidad", "method": "AsignarValor" }
//   { "target": "/Menu", "component": "Idioma", "method": "Elegir", "eventValue": true }
//
// Every name is resolved when the scene loads; one that resolves to nothing
// is a load error.
class Binding {
public:
    // Reads entry `index` of an event's list; `eventKind` is what the event carries.
    static bool read(const Json& j, ArgKind eventKind, int index, Binding& out, FieldReader& reader);

    // Calls the method; nothing when the target is gone.
    void invoke(const Value& eventValue) const;

    Component* target() const { return component_.get(); }
    const std::string& method() const { return method_; }
    bool passesEventValue() const { return passEventValue_; }
    const Value& constant() const { return constant_; }

private:
    Ref<SceneObject> object_;
    Ref<Component> component_;
    const ComponentClass* class_ = nullptr;
    std::string method_;
    Value constant_;
    bool passEventValue_ = false;
};

}  // namespace platform::ui
