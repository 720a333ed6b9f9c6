#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

// The music of the current scene, and its fade-out for the ending. The fade
// cannot be undone: the source keeps playing at volume 0.
class Musica : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Musica>& c);

    // The last one created.
    static inline platform::Ref<Musica> musica;

    // Volume lost per second while fading.
    static constexpr float velocidad = 0.5f;

    platform::Ref<platform::AudioSource> fuente;

    // Each call begins a fade; two at once only fade faster.
    void DesvanecerMusica();
    platform::Routine bajar_volumen();

protected:
    void onCreate() override;
};

}  // namespace encerrado
