#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

// Back to the menu: tells the advertising policy, then leaves the game scene.
class BotonMenu : public platform::Component, public platform::ui::PointerDownHandler {
public:
    void onPointerDown(const platform::PointerEvent& event) override;
};

}  // namespace encerrado
