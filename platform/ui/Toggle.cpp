/*
 * Keeps an on/off flag, shows it through the graphic and tells listeners when it changes.
 */
#include "platform/ui/Toggle.h"

namespace platform::ui {

void Toggle::declare(ClassBuilder<Toggle>& c) {
    c.inherit<Selectable>()
        .field("isOn", &Toggle::isOn_)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    // State and graphic are updated first, so a listener that reads isOn() sees the new value.
    setIsOnWithoutNotify(on);
    onValueChanged.invoke(isOn_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showState();
}

void Toggle::showState() {
    if (Image* g = graphic.get()) g->setEnabled(isOn_);
}

// Brings the graphic in line with an isOn_ that was filled in as a declared field, without a
// setter.
void Toggle::onEnable() { showState(); }

void Toggle::onPointerDown(const PointerEvent&) {
    if (acceptsInput()) setIsOn(!isOn_);
}

}  // namespace platform::ui
