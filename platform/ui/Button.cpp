/*
 * Runs the bound calls and listeners on a press, while input is accepted.
 */
#include "platform/ui/Button.h"

namespace platform::ui {

void Button::declare(ClassBuilder<Button>& c) {
    c.inherit<Selectable>().field("onPress", &Button::onPress);
}

void Button::onPointerDown(const PointerEvent&) {
    if (acceptsInput()) onPress.invoke();
}

}  // namespace platform::ui
