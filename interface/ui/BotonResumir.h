#pragma once

#include "platform/core/Component.h"
#include "platform/ui/PointerDownHandler.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

// The resume button of the settings panel: asks for an advertisement every
// time, clicks, and closes the panel.
class BotonResumir : public platform::Component, public platform::ui::PointerDownHandler {
public:
    platform::Ref<platform::AudioSource> reproductor_audio;

    void onPointerDown(const platform::PointerEvent& event) override;

protected:
    void onCreate() override;
};

}  // namespace encerrado
