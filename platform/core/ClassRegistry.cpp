/*
 * Looks up component classes by name or type, and their fields and methods by name, and calls a
 * method with its argument converted to the kind it expects. call() joins the pieces: method()
 * finds the entry, convertArgument() adapts the value, then the stored function runs on the
 * target. Lookups answer null when nothing matches, and call() answers false without running
 * anything.
 */
#include "platform/core/ClassRegistry.h"

#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"

namespace platform {

const char* argKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "nothing";
        case ArgKind::Int: return "an integer";
        case ArgKind::Float: return "a number";
        case ArgKind::Bool: return "a boolean";
        case ArgKind::Text: return "a text";
    }
    return "?";
}

std::map<std::type_index, EnumNames::Table>& EnumNames::tables() {
    static std::map<std::type_index, Table> map;
    return map;
}

ClassRegistry& ClassRegistry::global() {
    static ClassRegistry registry;
    return registry;
}

const ComponentClass* ClassRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentClass* ClassRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const FieldInfo* ComponentClass::field(std::string_view name) const {
    for (auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* ComponentClass::method(std::string_view name) const {
    auto it = methods_.find(name);
    return it == methods_.end() ? nullptr : &it->second;
}

// A field of the same name is replaced where it stands, so it keeps its position; a new one goes
// to the end.
void ComponentClass::addField(FieldInfo f) {
    for (auto& existing : fields_)
        if (existing.name == f.name) {
            existing = std::move(f);
            return;
        }
    fields_.push_back(std::move(f));
}

void ComponentClass::addMethod(MethodInfo m) {
    // Copied first, because m is moved from in the next statement and its name goes with it.
    std::string key = m.name;
    methods_[key] = std::move(m);
}

// Numbers, booleans and nothing convert among themselves by way of a double: 2.9 becomes 2 as an
// integer and true as a boolean, and nothing becomes 0. On false, out is left as it was.
bool convertArgument(const Value& in, ArgKind to, Value& out) {
    const ArgKind from = kindOf(in);
    if (from == to) {
        out = in;
        return true;
    }
    if (to == ArgKind::None) {
        out = std::monostate{};
        return true;
    }
    double number = 0;
    switch (from) {
        case ArgKind::None: number = 0; break;
        case ArgKind::Int: number = std::get<int>(in); break;
        case ArgKind::Float: number = std::get<float>(in); break;
        case ArgKind::Bool: number = std::get<bool>(in) ? 1 : 0; break;
        case ArgKind::Text:
            // Text to text has returned above, so here text is refused as a source of numbers and
            // booleans.
            if (to != ArgKind::Text) return false;
            break;
    }
    switch (to) {
        case ArgKind::Int: out = static_cast<int>(number); return true;
        case ArgKind::Float: out = static_cast<float>(number); return true;
        case ArgKind::Bool: out = number != 0; return true;
        // Nothing becomes an empty text, while numbers and booleans are not turned into text.
        case ArgKind::Text: return from == ArgKind::None ? (out = std::string(), true) : false;
        case ArgKind::None: return true;
    }
    return false;
}

bool ComponentClass::call(Component& target, std::string_view name, const Value& argument) const {
    const MethodInfo* m = method(name);
    if (!m) return false;
    Value converted;
    if (!convertArgument(argument, m->arg, converted)) return false;
    m->call(target, converted);
    return true;
}

}  // namespace platform
