#pragma once

#include "platform/core/Input.h"

namespace platform::ui {

// A component that acts when a pointer goes down on its object's interface
// element (or on a child without handlers of its own). Presses act on
// pointer-down, never on release. Every enabled handler component on the
// object that takes the press is called, in component order.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

}  // namespace platform::ui
