/*
 * Turns each frame's look motion into yaw on the object and pitch on the camera. No angle is
 * stored: both are read back from the transforms, changed and written again.
 */
#include "platform/physics/FirstPersonLook.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/physics/LookPad.h"

namespace platform {

namespace {
constexpr float degreesPerPixel = 0.1f;

// An angle in [-180, 180).
float signedDegrees(float degrees) {
    // A camera looking up by 10 degrees may read as 350, which the pitch clamp would throw to the
    // lower limit; here it becomes -10.
    const float w = math::wrapDegrees(degrees);
    return w >= 180 ? w - 360 : w;
}
}  // namespace

void FirstPersonLook::declare(ClassBuilder<FirstPersonLook>& c) {
    c.field("sensitivity", &FirstPersonLook::sensitivity)
        .field("minPitch", &FirstPersonLook::minPitch)
        .field("maxPitch", &FirstPersonLook::maxPitch)
        .field("camera", &FirstPersonLook::camera)
        .field("lookPad", &FirstPersonLook::lookPad);
}

Transform* FirstPersonLook::cameraTransform() const {
    if (Transform* t = camera.get()) return t;
    return transform().child(0);
}

float FirstPersonLook::yaw() const { return math::wrapDegrees(transform().eulerAngles().y); }

float FirstPersonLook::pitch() const {
    Transform* cam = cameraTransform();
    return cam ? signedDegrees(cam->localEulerAngles().x) : 0;
}

void FirstPersonLook::onFirstRun() {
    if (!lookPad) lookPad = engine().findObjectOfType<LookPad>();
}

void FirstPersonLook::onFrame() {
    const vec2 delta = lookPad ? lookPad->takeDelta() : engine().input().lookDelta();
    if (delta == vec2(0)) return;
    // Screen y grows downward, and a positive pitch looks down.
    const float turn = degreesPerPixel * sensitivity;
    // Rebuilt from yaw alone, so any tilt of the body is dropped. At sensitivity 1, 20 pixels turn
    // it by 2 degrees.
    transform().setRotation(math::fromEuler(vec3(0, yaw() + delta.x * turn, 0)));
    if (Transform* cam = cameraTransform()) {
        const float p = std::clamp(pitch() + delta.y * turn, minPitch, maxPitch);
        cam->setLocalRotation(math::fromEuler(vec3(p, 0, 0)));
    }
}

}  // namespace platform
