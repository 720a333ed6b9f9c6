/*
 * Sounds a siren again and again at random intervals. onFirstRun schedules the first reproducir,
 * and each run schedules the next by the name registered in declare.
 */
#include "enemy/PatrullaDePolicia.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void PatrullaDePolicia::declare(platform::ClassBuilder<PatrullaDePolicia>& c) {
    c.field("patrullaDePolicia", &PatrullaDePolicia::patrullaDePolicia)
        .method("reproducir", &PatrullaDePolicia::reproducir);
}

void PatrullaDePolicia::onCreate() {
    if (!patrullaDePolicia) platform::Log::warning(describe() + ": no siren source");
}

void PatrullaDePolicia::onFirstRun() {
    callLater("reproducir", engine().random().range(primera_minima, primera_maxima));
}

void PatrullaDePolicia::reproducir() {
    if (platform::AudioSource* sirena = patrullaDePolicia.get()) {
        if (sirena->isPlaying()) sirena->stop();
        sirena->play();
    }
    // Stands outside the check on the source, so the chain goes on without one; the next wait is
    // 180 to 239 seconds.
    callLater("reproducir", engine().random().range(siguiente_minima, siguiente_maxima));
}

}  // namespace encerrado
