#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

// Plays the sounds a clip's events ask for by index: on its main source, on
// a source of its own while the main one is busy (so that no sound cuts
// another off), or as a one-shot at a chosen point.
class EventosAudio : public platform::Component {
public:
    enum class Tipo { DesdeElComponente = 0, Instantaneo = 1 };

    static void declare(platform::ClassBuilder<EventosAudio>& c);

    Tipo tipo = Tipo::DesdeElComponente;
    platform::Ref<platform::AudioSource> fuente;
    std::vector<platform::Asset<platform::AudioClip>> audios;
    std::vector<platform::Ref<platform::Transform>> posiciones;
    std::vector<float> volumenes;
    // Sources added to this object while `fuente` played; freed by
    // limpiar_fuentes once they have finished.
    std::vector<platform::Ref<platform::AudioSource>> fuentes_extra;

    // Sound number `indice`; an index outside the arrays it reads does nothing.
    void reproducir_audio(int indice);
    // Destroys the extra sources that no longer play and forgets them.
    void limpiar_fuentes();

protected:
    void onCreate() override;
};

}  // namespace encerrado
