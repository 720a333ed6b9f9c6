#pragma once

#include <string>
#include <variant>

namespace platform {

// The argument of a method called by name: none, or one value of the event
// that calls it (an animation event's integer, a slider's value...).
using Value = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgKind { None, Int, Float, Bool, Text };

inline ArgKind kindOf(const Value& v) {
    switch (v.index()) {
        case 1: return ArgKind::Int;
        case 2: return ArgKind::Float;
        case 3: return ArgKind::Bool;
        case 4: return ArgKind::Text;
        default: return ArgKind::None;
    }
}

const char* argKindName(ArgKind kind);

}  // namespace platform
