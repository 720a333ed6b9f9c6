/*
 * Turns a drag over an on-screen area into a stick vector of length 1 at most, passes it to the
 * joystick and moves the knob to match. Ending the drag releases the stick and recentres the knob;
 * either reference may be empty.
 */
#include "platform/physics/StickArea.h"

#include "platform/ui/InterfaceSystem.h"

namespace platform {

void StickArea::declare(ClassBuilder<StickArea>& c) {
    c.field("joystick", &StickArea::joystick).field("knob", &StickArea::knob);
}

void StickArea::onDrag(const PointerEvent& event) {
    const ui::Rect area = ui::InterfaceSystem::screenRectOf(object());
    const vec2 half = (area.max - area.min) * 0.5f;
    // An area without size would lead to a division by zero.
    if (half.x <= 0 || half.y <= 0) return;
    // Screen y grows downward; the stick's y is forward.
    vec2 stick = (event.position - area.center()) / half.x;
    stick.y = -stick.y;
    if (glm::length(stick) > 1) stick = glm::normalize(stick);
    if (MovementJoystick* j = joystick.get()) j->setStick(stick);
    if (ui::UiRect* k = knob.get()) {
        const float scale = ui::InterfaceSystem::scaleOf(object());
        // The limited stick is used, so the knob stays within the half width however far the
        // finger goes. Dividing by the interface scale turns screen lengths into the knob's own
        // units.
        k->setAnchoredPosition(vec2(stick.x, -stick.y) * (half.x / (scale > 0 ? scale : 1)));
    }
}

void StickArea::onDragEnd(const PointerEvent&) {
    if (MovementJoystick* j = joystick.get()) j->releaseStick();
    if (ui::UiRect* k = knob.get()) k->setAnchoredPosition(vec2(0));
}

}  // namespace platform
