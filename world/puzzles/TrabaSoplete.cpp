/*
 * Cuts a pipe with the torch over a stretch of time while the player stays close. The action
 * starts a routine that checks the distance each frame, keeps the torch sounding and adds up the
 * time; walking away ends it with nothing cut. When the time is full, the whole pipe is swapped
 * for its two pieces and the lock is counted. A second routine fades the sound out after either
 * ending, and the cutting routine stops that fade while it is at work.
 */
#include "world/puzzles/TrabaSoplete.h"

#include <algorithm>

#include "ads/AnalyticsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "world/items/Soplete.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/PuertaFinal.h"

namespace encerrado {

void TrabaSoplete::declare(platform::ClassBuilder<TrabaSoplete>& c) {
    c.inherit<Elemento>()
        .field("caño_sano", &TrabaSoplete::caño_sano)
        .field("caño_cortado_1", &TrabaSoplete::caño_cortado_1)
        .field("caño_cortado_2", &TrabaSoplete::caño_cortado_2);
}

void TrabaSoplete::onCreate() {
    Elemento::onCreate();
    jugador = engine().findObjectOfType<Jugador>();
    // The torch sounds from the camera's audio source, not from the pipe; with no camera the
    // source stays empty and the cut runs in silence.
    if (Camara* camara = Camara::buscar(engine())) fuente_sonido = camara->getComponent<platform::AudioSource>();
    if (!jugador) platform::Log::warning(describe() + ": no player in the scene; the pipe cannot be cut");
    if (!fuente_sonido) platform::Log::warning(describe() + ": no audio source on the camera; the torch is silent");
    if (!caño_sano || !caño_cortado_1 || !caño_cortado_2)
        platform::Log::warning(describe() + ": a pipe object is not set; the cut will not show");
}

void TrabaSoplete::onFirstRun() {
    Elemento::onFirstRun();
    if (caño_cortado_1) caño_cortado_1->setActive(false);
    if (caño_cortado_2) caño_cortado_2->setActive(false);
}

void TrabaSoplete::onFrame() {
    const Cartera* cartera = Cartera::actual();
    const bool con_soplete = cartera && cartera->contiene<Soplete>();
    asignar_accion(con_soplete && !accionado ? Accion::Cortar : Accion::SinAccion, true);
}

void TrabaSoplete::accion_general() {
    // A press in the frame after a finished cut must not count the lock again.
    if (cortando || accionado) return;
    startRoutine(cortar_con_soplete(), "RutinaCortarConSoplete");
}

void TrabaSoplete::detener_silencio() {
    if (rutina_silenciar) stopRoutine(rutina_silenciar);
}

// Stops an earlier fade first, so that two of them do not set the volume of the same source in
// turn.
void TrabaSoplete::empezar_silencio() {
    detener_silencio();
    rutina_silenciar = startRoutine(silenciar_soplete(), "RutinaSilenciarSoplete");
}

platform::Routine TrabaSoplete::cortar_con_soplete() {
    // Local to the routine, so progress is lost when the player steps away: the next attempt
    // starts again from 0.
    float contador = 0;
    cortando = true;
    ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete.get(), "C_Soplete");
    while (true) {
        const Jugador* j = jugador.get();
        // A missing player counts as standing exactly at the limit, and since the test below is
        // >=, the cut is called off.
        const float d = j ? glm::distance(j->transform().position(), transform().position()) : distancia_corte;
        // Distance comes before time, so stepping away in the very last frame still cancels the
        // cut.
        if (d >= distancia_corte) {
            empezar_silencio();
            ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete.get(), "S_Soplete");
            cortando = false;
            co_return;
        }
        if (contador < tiempo_corte) {
            // A fade left over from an earlier attempt would otherwise go on lowering the volume
            // and stop the source during this one.
            detener_silencio();
            platform::AudioSource* fuente = fuente_sonido.get();
            // Tested each frame, so a clip that ends before the cut does is started again.
            if (fuente && !fuente->isPlaying()) {
                if (Sonidos* s = Sonidos::sonidos.get()) fuente->setClip(s->soplete);
                fuente->setVolume(1);
                fuente->play();
            }
            // Adds seconds, not frames: at 0.02 s a frame, 50 frames make one second of cutting,
            // whatever the frame rate.
            contador += engine().time().frameTime();
            co_await platform::NextFrame{};
            continue;
        }
        empezar_silencio();
        if (caño_sano) caño_sano->setActive(false);
        // The spent lock's own box would hold the pieces up where the pipe was.
        for (platform::Collider* c : object().getComponents<platform::Collider>()) c->setEnabled(false);
        if (caño_cortado_1) caño_cortado_1->setActive(true);
        if (caño_cortado_2) caño_cortado_2->setActive(true);
        // Both flags change with no co_await between them, so a press finds either the cut running
        // or the lock already spent.
        cortando = false;
        accionado = true;
        if (AnalyticsManager* a = AnalyticsManager::instance.get()) a->OnProgressGameLocks("soplete");
        if (PuertaFinal* puerta = PuertaFinal::puertaFinal.get()) ++puerta->trabas_desbloqueadas;
        co_return;
    }
}

// Fades in a straight line that would reach zero after one second: starting from volume 1, it is
// at 0.75 after 0.25 s. Once the volume is no higher than volumen_silencio, the source is set to 0
// and stopped.
platform::Routine TrabaSoplete::silenciar_soplete() {
    platform::AudioSource* fuente = fuente_sonido.get();
    const float volumenInicial = fuente ? fuente->volume() : 0;
    float tiempo = 0;
    while (true) {
        // Fetched again after each wait, because the source may have gone in the meantime.
        fuente = fuente_sonido.get();
        if (!fuente) co_return;
        if (fuente->volume() > volumen_silencio) {
            fuente->setVolume(volumenInicial + (0 - volumenInicial) * std::clamp(tiempo, 0.0f, 1.0f));
            tiempo += engine().time().frameTime();
            co_await platform::NextFrame{};
            continue;
        }
        fuente->setVolume(0);
        fuente->stop();
        co_return;
    }
}

}  // namespace encerrado
