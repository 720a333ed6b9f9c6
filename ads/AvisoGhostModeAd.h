#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform::ui {
class Text;
}

namespace encerrado {

// The notice that a ghost-mode advertisement comes in 5 seconds: a text that
// fades in from transparent black to white, holds a second and fades out.
class AvisoGhostModeAd : public platform::Component {
public:
    static constexpr const char* textoIngles = "When playing ghost mode, you will be shown an ad in 5 seconds.";
    static constexpr const char* textoEspañol = "Al jugar en modo fantasma, se te mostrará un anuncio en 5 segundos.";

    static void declare(platform::ClassBuilder<AvisoGhostModeAd>& c);

    // Hidden except while a notice runs.
    platform::Ref<platform::ui::Text> texto;

    void Activar();

protected:
    void onCreate() override;

private:
    platform::Routine desvanecer();
};

}  // namespace encerrado
