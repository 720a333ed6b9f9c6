#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {
class Image;
}

namespace encerrado {

// The shoot control: shown, and pressed, only while the player holds a
// loaded weapon; a press fires it.
class UI_Disparar : public platform::Component, public platform::ui::PointerDownHandler {
public:
    platform::Ref<platform::ui::Image> imagen;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
