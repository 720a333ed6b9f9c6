/*
 * Exposes the two fields the controls share; controls inherit them when declaring.
 */
#include "platform/ui/Selectable.h"

namespace platform::ui {

void Selectable::declare(ClassBuilder<Selectable>& c) {
    c.field("interactable", &Selectable::interactable).field("disabledColor", &Selectable::disabledColor);
}

}  // namespace platform::ui
