#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {

class Dropdown;

// An option of an open dropdown's list (index from 0), or the blocker that
// closes the list (index -1). Made by the dropdown, never by scene data.
class DropdownItem : public Component, public PointerDownHandler {
public:
    Ref<Dropdown> owner;
    int index = -1;

    void onPointerDown(const PointerEvent& event) override;
};

}  // namespace platform::ui
