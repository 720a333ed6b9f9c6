#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

// The settings button: a click on the camera's audio source, then the
// settings panel opens. The game goes on meanwhile.
class UI_Configuracion : public platform::Component, public platform::ui::PointerDownHandler {
public:
    platform::Ref<platform::AudioSource> reproductor_audio;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
};

}  // namespace encerrado
