#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/Color.h"
#include "platform/core/ComponentClass.h"

namespace platform {

class Engine;

// A view into the world from its object, looking along the object's forward
// axis (+Z) with its up (+Y) as up. Of the enabled cameras on objects active
// in the scene, the one with the highest `depth` renders; on a tie, the first
// in scene order (persistent objects first, then depth first).
//
// Scene data: "fieldOfView" (vertical, degrees), "nearClip", "farClip",
// "clearColor", "depth".
class Camera : public Component {
public:
    static void declare(ClassBuilder<Camera>& c);

    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 100;
    Color clearColor{0, 0, 0, 1};
    float depth = 0;

    // The camera that renders now, or none.
    static Camera* current(const Engine& engine);

    // OpenGL's view (right-handed, looking down -Z) and projection.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
};

}  // namespace platform
