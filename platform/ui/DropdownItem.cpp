/*
 * Passes a press to the owning dropdown, if it still exists, to close or choose.
 */
#include "platform/ui/DropdownItem.h"

#include "platform/ui/Dropdown.h"

namespace platform::ui {

void DropdownItem::onPointerDown(const PointerEvent&) {
    Dropdown* dropdown = owner.get();
    if (!dropdown) return;
    if (index < 0) dropdown->hide();
    else dropdown->choose(index);
}

}  // namespace platform::ui
