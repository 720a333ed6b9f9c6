/*
 * Ties a light's scene fields, and the names its kind may take in scene data, to the members and
 * enum values that hold them.
 */
#include "platform/render/Light.h"

namespace platform {

void Light::declare(ClassBuilder<Light>& c) {
    EnumNames::declare<LightKind>({{"Point", LightKind::Point}, {"Spot", LightKind::Spot}, {"Ambient", LightKind::Ambient}});
    c.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("occluders", &Light::occluders);
}

}  // namespace platform
