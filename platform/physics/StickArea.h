#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/physics/MovementJoystick.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/UiRect.h"

namespace platform {

// The on-screen movement stick's touch area: a finger or the mouse dragged
// from inside it moves the stick by its offset from the area's centre (the
// area's half width is full speed), and letting go lets the stick go. The
// knob, when given, follows the finger.
class StickArea : public Component, public ui::DragHandler {
public:
    static void declare(ClassBuilder<StickArea>& c);

    Ref<MovementJoystick> joystick;
    Ref<ui::UiRect> knob;

    void onDragStart(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;
    void onDragEnd(const PointerEvent& event) override;
};

}  // namespace platform
