#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/RenderImage.h"

namespace platform {

class Camera;
class Component;

// One draw of a full-screen pass: who asked, through which material (none
// passes the image through), with the material's shader and values as they
// were at that moment.
struct BlitRecord {
    Ref<Component> pass;
    std::string passName;               // "Object (Class)"
    const Material* material = nullptr;  // for comparison only
    std::string shader;
    std::optional<Material> values;     // a copy of the material when it was drawn
    RenderImage source, destination;
};

// What the renderer did in the last rendered frame; kept in headless runs
// too, where nothing is drawn.
struct FrameRecord {
    std::uint64_t frame = 0;
    Ref<Camera> camera;
    std::vector<BlitRecord> blits;
    int renderersDrawn = 0;
    int drawCalls = 0;     // one per material slot drawn
    long triangles = 0;
    int lightsGiven = 0;   // over all draws: how many lights each was given
    int lightsUsed = 0;
};

}  // namespace platform
