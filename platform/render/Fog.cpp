/*
 * Registers fog's scene fields and chooses the one fog that applies to a camera, asking the
 * camera's own object before the rest of the scene.
 */
#include "platform/render/Fog.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace platform {

void Fog::declare(ClassBuilder<Fog>& c) {
    EnumNames::declare<FogMode>({{"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential}});
    c.field("mode", &Fog::mode)
        .field("color", &Fog::color)
        .field("start", &Fog::start)
        .field("end", &Fog::end)
        .field("density", &Fog::density);
}

Fog* Fog::forCamera(const Engine& engine, const Camera* camera) {
    // A disabled fog on the camera does not end the search.
    if (camera)
        for (Fog* f : camera->object().getComponents<Fog>())
            if (f->enabled()) return f;
    for (Component* c : engine.componentsOfType<Fog>())
        if (c->enabled()) return static_cast<Fog*>(c);
    return nullptr;
}

}  // namespace platform
