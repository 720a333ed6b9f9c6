#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentClass.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {

// The base of the controls (button, toggle, dropdown, slider, input field).
// A control that is not interactable still takes the presses that land on
// it but does nothing with them, and its element and everything under it
// draw tinted by `disabledColor` (greyed).
class Selectable : public Component, public PointerDownHandler {
public:
    static void declare(ClassBuilder<Selectable>& c);

    bool interactable = true;
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void setInteractable(bool on) { interactable = on; }
    // Interactable, enabled and shown.
    bool acceptsInput() const { return interactable && isActiveAndEnabled(); }
};

}  // namespace platform::ui
