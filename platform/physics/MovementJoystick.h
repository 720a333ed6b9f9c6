#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {

// The on-screen movement stick. Its value is the stick's position while a
// pointer drags it (the interface calls setStick while dragging and
// releaseStick when the pointer lets go); otherwise the frame's movement
// input (scripted movement, or WASD on a desktop). x is right, y forward,
// each in [-1, 1]. A disabled or hidden stick gives nothing.
class MovementJoystick : public Component {
public:
    static void declare(ClassBuilder<MovementJoystick>& c);

    // True while the player moves by this stick (its value is not zero).
    bool enMovmiento = false;
    // Values shorter than this count as zero.
    float deadZone = 0.05f;

    void setStick(vec2 value);
    void releaseStick();
    bool held() const { return held_; }
    vec2 value() const;

protected:
    void onFrame() override;
    void onDisable() override;

private:
    void refresh();
    bool held_ = false;
    vec2 stick_{0};
};

}  // namespace platform
