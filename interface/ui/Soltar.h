#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

// Throws what is carried straight away: a dragged bone is let go without
// the push that the drop button gives it.
class Soltar : public platform::Component, public platform::ui::PointerDownHandler {
public:
    void onPointerDown(const platform::PointerEvent& event) override;
};

}  // namespace encerrado
