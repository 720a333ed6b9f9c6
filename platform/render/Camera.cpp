/*
 * Registers a camera's scene fields, picks the camera that renders and builds its matrices. The
 * two matrices belong together: the view turns the world's forward +Z into the -Z that the
 * projection expects. Both are worked out from the transform and fields at each call, so nothing
 * here needs refreshing after a change.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"

namespace platform {

void Camera::declare(ClassBuilder<Camera>& c) {
    c.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("clearColor", &Camera::clearColor)
        .field("depth", &Camera::depth);
}

Camera* Camera::current(const Engine& engine) {
    Camera* best = nullptr;
    for (Component* component : engine.componentsOfType<Camera>()) {
        auto* c = static_cast<Camera*>(component);
        // Only a strictly greater depth replaces the best so far: depths 0, 1, 1 give the second
        // camera.
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    }
    return best;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // World to camera without scale, then the flip of Z from our left-handed
    // axes (forward +Z) to OpenGL's (forward -Z).
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1), vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix(float aspect) const {
    const float nearZ = std::max(nearClip, 1e-4f);
    // Equal planes would divide by zero in the projection, so far stays beyond near: 0.1 and 0.05
    // give 0.1001.
    const float farZ = std::max(farClip, nearZ * 1.001f);
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect > 0 ? aspect : 1.0f, nearZ, farZ);
}

}  // namespace platform
