#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {

class LookPad;

// Turns the view: yaw on its own object (the player's body) and pitch on
// the camera below it. Each frame it takes the look pad's motion (or the
// frame's look input when the scene has no pad) and turns from wherever
// the body and camera point now, so that after being switched off it
// carries on from the orientation it finds. Degrees turned per pixel of
// motion: 0.1 × sensitivity.
class FirstPersonLook : public Component {
public:
    static void declare(ClassBuilder<FirstPersonLook>& c);

    float sensitivity = 1;
    float minPitch = -85;
    float maxPitch = 85;
    Ref<Transform> camera;  // the first child when not set
    Ref<LookPad> lookPad;   // found in the scene when not set

    float yaw() const;
    float pitch() const;

protected:
    void onFirstRun() override;
    void onFrame() override;

private:
    Transform* cameraTransform() const;
};

}  // namespace platform
