#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform::ui {
class Image;
}

namespace encerrado {

class CamaraFotografica;

// The photo control: shown, and pressed, only while the player carries the
// photo camera; a press takes a picture.
class UI_Fotografia : public platform::Component, public platform::ui::PointerDownHandler {
public:
    platform::Ref<platform::ui::Image> imagen;

    void onPointerDown(const platform::PointerEvent& event) override;

    // The carried photo camera, or none.
    static CamaraFotografica* camara_llevada();

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
