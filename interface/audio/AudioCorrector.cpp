/*
 * Runs an endless routine that casts a line from this object to the listener and eases each source
 * toward its full or its damped volume. Creation finds the listener and builds the layer mask; the
 * first run records the starting volumes, which the routine then relies on.
 */
#include "interface/audio/AudioCorrector.h"

#include <algorithm>

#include "interface/audio/Capas.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace encerrado {

void AudioCorrector::declare(platform::ClassBuilder<AudioCorrector>& c) {
    c.field("fuentes", &AudioCorrector::fuentes);
}

void AudioCorrector::onCreate() {
    if (platform::AudioListener* oido = engine().findObjectOfType<platform::AudioListener>())
        jugador = &oido->transform();
    else
        platform::Log::warning(describe() + ": no audio listener in the scene; nothing is damped");
    capas_ = engine().project().layerMask(
        {Capas::capa_estatico, Capas::capa_elemento_con_colision, Capas::capa_piso_agente});
}

void AudioCorrector::onFirstRun() {
    // An empty source still adds a 0, which keeps both lists aligned by index. They must be filled
    // before the routine starts, since it reads them at once.
    for (const auto& fuente : fuentes) volumenesIniciales.push_back(fuente ? fuente->volume() : 0.0f);
    startRoutine(CorregirVolumen(), "RutinaCorreccion");
}

bool AudioCorrector::HayObstaculo() {
    platform::PhysicsWorld* mundo = platform::PhysicsWorld::of(engine());
    // Without a physics world or a listener the line counts as clear, so the sources keep their
    // full volume.
    if (!mundo || !jugador) return false;
    platform::RaycastHit golpe;
    return mundo->linecast(transform().position(), jugador->position(), capas_, golpe);
}

platform::Routine AudioCorrector::CorregirVolumen() {
    for (;;) {
        const float factor = std::min(engine().time().frameTime() * velocidad, 1.0f);
        for (std::size_t i = 0; i < fuentes.size(); ++i) {
            platform::AudioSource* fuente = fuentes[i].get();
            if (!fuente) continue;
            // A source that began at 0.5 aims for 0.1 while blocked.
            volumenObjetivo = HayObstaculo() ? volumenesIniciales[i] * amortiguacion : volumenesIniciales[i];
            fuente->setVolume(fuente->volume() + (volumenObjetivo - fuente->volume()) * factor);
        }
        // Hands control back until the next frame; without it the loop would never end.
        co_await platform::NextFrame{};
    }
}

}  // namespace encerrado
