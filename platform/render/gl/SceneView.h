#pragma once

#include <memory>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/LightReach.h"

namespace platform {

class Material;
class Mesh;
class ParticleEmitter;

// What the 3D view holds this frame, gathered from the scene for drawing.
struct SceneView {
    struct Item {
        glm::mat4 model{1};
        glm::mat3 normalMatrix{1};
        std::shared_ptr<Mesh> mesh;
        // The renderer's own list: it outlives the frame's drawing.
        const std::vector<std::shared_ptr<Material>>* materials = nullptr;
        vec3 centre{0};
        float radius = 0;
        WorldBox bounds;  // the mesh's box in the world
    };
    struct LightItem {
        bool spot = false;
        vec3 position{0};
        vec3 direction{0, 0, 1};
        vec3 color{1};  // colour times intensity
        float range = 10;
        float cosOuter = -1, cosInner = -1;
        WorldBox reach;  // what its walls and floors leave it, within its range
    };

    glm::mat4 view{1}, projection{1};
    vec3 cameraPosition{0}, cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    Color clear{0, 0, 0, 1};
    vec3 ambient{0};
    int fogMode = 0;  // 0 none, 1 linear, 2 exponential
    Color fogColor{0, 0, 0, 1};
    float fogStart = 0, fogEnd = 1, fogDensity = 0;
    float time = 0;
    std::vector<Item> items;
    std::vector<LightItem> lights;
    std::vector<const ParticleEmitter*> emitters;
};

}  // namespace platform
