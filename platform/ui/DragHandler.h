#pragma once

#include "platform/core/Input.h"

namespace platform::ui {

// A component that follows one pointer from the moment it goes down on its
// object's element until it is released: an on-screen stick, a look pad, a
// slider. Each pointer (the mouse, every finger) is followed on its own, so
// several controls can be held at once. Positions are screen pixels.
//
// The object that follows a pointer is found when it goes down, like a press
// target. A handler that is disabled or hidden meanwhile gets no further
// calls for that pointer; it should forget its drag in onDisable.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDragStart(const PointerEvent& event) {}
    virtual void onDrag(const PointerEvent& event) = 0;
    virtual void onDragEnd(const PointerEvent& event) {}
};

}  // namespace platform::ui
