#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {

// Calls `onPress` the moment a pointer goes down on it.
class Button : public Selectable {
public:
    static void declare(ClassBuilder<Button>& c);

    Event<> onPress;

    void onPointerDown(const PointerEvent& event) override;
};

}  // namespace platform::ui
