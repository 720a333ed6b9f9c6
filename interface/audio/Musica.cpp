/*
 * Fades the scene's music by lowering its source's volume a little each frame in a routine, which
 * other code starts through DesvanecerMusica.
 */
#include "interface/audio/Musica.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void Musica::declare(platform::ClassBuilder<Musica>& c) {
    c.field("fuente", &Musica::fuente).method("DesvanecerMusica", &Musica::DesvanecerMusica);
}

void Musica::onCreate() {
    // A later instance replaces this one as the shared reference.
    musica = this;
    if (!fuente) platform::Log::warning(describe() + ": no music source; there is nothing to fade");
}

void Musica::DesvanecerMusica() { startRoutine(bajar_volumen(), "RutinaBajarVolumen"); }

platform::Routine Musica::bajar_volumen() {
    for (;;) {
        platform::AudioSource* audio = fuente.get();
        // Checked again each frame, so the routine also ends if the source is gone.
        if (!audio || audio->volume() <= 0) co_return;
        // The source keeps its volume at 0 or above.
        audio->setVolume(audio->volume() - velocidad * engine().time().frameTime());
        co_await platform::NextFrame{};
    }
}

}  // namespace encerrado
