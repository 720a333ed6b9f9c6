/*
 * Eases the volume of the audio sources on its own object toward their authored level or toward
 * silence, frame by frame. Creation records sources and levels side by side, and each frame reads
 * them back by the same index.
 */
#include "interface/audio/Agitacion.h"

#include <algorithm>

#include "enemy/Psicopata.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void Agitacion::onCreate() {
    for (platform::AudioSource* fuente : object().getComponents<platform::AudioSource>()) {
        fuentesDeAudio.emplace_back(fuente);
        volumenesObjetivo.push_back(fuente->volume());
    }
    psicopata = engine().findObjectOfType<Psicopata>();
    if (fuentesDeAudio.empty()) platform::Log::warning(describe() + ": no audio source on its object; it is silent");
    if (!psicopata) platform::Log::warning(describe() + ": no enemy in the scene; a knock-out cannot silence it");
}

void Agitacion::onFrame() {
    // Clears the request itself, so after the enemy wakes the layer stays out until `activada` is
    // set again.
    if (psicopata && psicopata->desmayado) activada = false;
    const float dt = engine().time().frameTime();
    for (std::size_t i = 0; i < fuentesDeAudio.size(); ++i) {
        platform::AudioSource* fuente = fuentesDeAudio[i].get();
        if (!fuente) continue;
        const float objetivo = activada ? volumenesObjetivo[i] : 0.0f;
        // A 0.02 s frame covers 0.06 of the gap rising, 0.02 falling. The cap at 1 prevents
        // overshoot.
        const float factor = std::min(dt * (activada ? velocidad_subida : velocidad_bajada), 1.0f);
        fuente->setVolume(fuente->volume() + (objetivo - fuente->volume()) * factor);
    }
}

}  // namespace encerrado
