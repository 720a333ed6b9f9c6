/*
 * Chooses between the held stick and the engine's move axis and applies the dead zone. enMovmiento
 * copies whether value() is non-zero; it is refreshed each frame too, because the axis can change
 * without a call to the stick.
 */
#include "platform/physics/MovementJoystick.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
// Only shortens: (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0) stays.
vec2 clampLength(vec2 v) {
    const float l = glm::length(v);
    return l > 1 ? v / l : v;
}
}  // namespace

void MovementJoystick::declare(ClassBuilder<MovementJoystick>& c) {
    c.field("deadZone", &MovementJoystick::deadZone).method("releaseStick", &MovementJoystick::releaseStick);
}

void MovementJoystick::setStick(vec2 value) {
    held_ = true;
    stick_ = clampLength(value);
    refresh();
}

void MovementJoystick::releaseStick() {
    held_ = false;
    stick_ = vec2(0);
    refresh();
}

vec2 MovementJoystick::value() const {
    if (!isActiveAndEnabled()) return vec2(0);
    const vec2 v = held_ ? stick_ : clampLength(engine().input().moveAxis());
    return glm::length(v) < deadZone ? vec2(0) : v;
}

void MovementJoystick::refresh() { enMovmiento = value() != vec2(0); }

void MovementJoystick::onFrame() { refresh(); }

void MovementJoystick::onDisable() {
    held_ = false;
    stick_ = vec2(0);
    enMovmiento = false;
}

}  // namespace platform
