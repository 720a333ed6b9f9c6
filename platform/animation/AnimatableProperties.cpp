/*
 * Finds the component properties that clips may animate and checks how many numbers their keys
 * carry. The registry maps type to name to property. A lookup by class name first gets the type
 * from ClassRegistry, then takes the same path, and explains a failure in words.
 */
#include "platform/animation/AnimatableProperties.h"

#include "platform/core/ClassRegistry.h"

namespace platform {

AnimatableProperties& AnimatableProperties::global() {
    // Built on first use, so modules can register during static initialisation in whatever order
    // they run.
    static AnimatableProperties registry;
    return registry;
}

const AnimatableProperties::Property* AnimatableProperties::find(std::type_index type, std::string_view name) const {
    auto byName = byType_.find(type);
    if (byName == byType_.end()) return nullptr;
    auto it = byName->second.find(name);
    // The pointer stays valid as more properties are added, since std::map does not move its
    // entries. Registering the same name again overwrites what it points to.
    return it == byName->second.end() ? nullptr : &it->second;
}

const AnimatableProperties::Property* AnimatableProperties::find(std::string_view className, std::string_view name,
                                                                 std::string& problem) const {
    const ComponentClass* type = ClassRegistry::global().find(className);
    if (!type) {
        problem = "no component class named '" + std::string(className) + "'";
        return nullptr;
    }
    const Property* p = find(type->type(), name);
    if (!p) {
        // Lists the names the class did register, in sorted order, so a misspelling is easy to
        // spot. On success problem is left as it was.
        std::string known;
        if (auto byName = byType_.find(type->type()); byName != byType_.end())
            for (auto& [n, unused] : byName->second) known += (known.empty() ? "" : ", ") + n;
        problem = "class '" + std::string(className) + "' has no animatable property '" + std::string(name) + "'" +
                  (known.empty() ? std::string(" (it registered none)") : " (it has: " + known + ")");
    }
    return p;
}

const char* AnimatableProperties::kindName(Kind kind) {
    switch (kind) {
        case Kind::Float: return "a number";
        case Kind::Vec2: return "2 numbers";
        case Kind::Vec3: return "3 numbers";
        case Kind::Vec4: return "4 numbers";
        case Kind::Colour: return "a colour (3 or 4 numbers)";
    }
    return "?";
}

bool AnimatableProperties::accepts(Kind kind, int width) {
    switch (kind) {
        case Kind::Float: return width == 1;
        case Kind::Vec2: return width == 2;
        case Kind::Vec3: return width == 3;
        case Kind::Vec4: return width == 4;
        case Kind::Colour: return width == 3 || width == 4;
    }
    return false;
}

}  // namespace platform
