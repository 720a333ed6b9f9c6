#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace encerrado {

// The drop button: throws what is carried, as the key "r" does.
class DejarCaer : public platform::Component, public platform::ui::PointerDownHandler {
public:
    void onPointerDown(const platform::PointerEvent& event) override;
};

}  // namespace encerrado
