#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

// Fires the held weapon, loaded or not: the weapon decides what an empty
// one does.
class Disparar : public platform::Component, public platform::ui::PointerDownHandler {
public:
    void onPointerDown(const platform::PointerEvent& event) override;
};

}  // namespace encerrado
