/*
 * Sends the player from one end of a crawl hole to the other. onFrame offers the action by
 * distance to the hole; accion_general picks the nearer end as the entrance, alerts a chasing
 * enemy there, starts the player's glide to the far end and plays the camera's crawl. A delayed
 * desactivar then resets the camera's animator and turns it off.
 */
#include "world/puzzles/Pasadiso.h"

#include "enemy/Psicopata.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/player/Camara.h"
#include "world/player/Jugador.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void Pasadiso::declare(platform::ClassBuilder<Pasadiso>& c) {
    c.inherit<Elemento>()
        .field("camara", &Pasadiso::camara)
        .field("punto_1", &Pasadiso::punto_1)
        .field("punto_2", &Pasadiso::punto_2)
        .field("con_electricidad", &Pasadiso::con_electricidad)
        .method("desactivar", &Pasadiso::desactivar);
}

void Pasadiso::onCreate() {
    Elemento::onCreate();
    jugador = engine().findObjectOfType<Jugador>();
    // The animator comes from the object set in camara, while the sound source below comes from
    // the Camara found in the scene; the two are looked up separately.
    if (platform::SceneObject* c = camara.get()) animador_camara = c->getComponent<platform::Animator>();
    psicopata = engine().findObjectOfType<Psicopata>();
    if (Camara* c = Camara::buscar(engine())) fuente_sonido = c->getComponent<platform::AudioSource>();

    if (!jugador) platform::Log::warning(describe() + ": no player in the scene; the hole is never offered");
    if (!punto_1 || !punto_2) platform::Log::warning(describe() + ": an end of the hole is not set; nobody crawls through");
    if (!animador_camara || !animador_camara->hasState("Pasar"))
        platform::Log::warning(describe() + ": no animator with \"Pasar\" on its camera object; the crawl is not seen");
    if (!fuente_sonido) platform::Log::warning(describe() + ": no audio source on the camera; the crawl is silent");
}

void Pasadiso::onFrame() {
    const Jugador* j = jugador.get();
    // Measured to the hole's own position, not to its ends: at 2 metres it is offered, at 2.1 it
    // is not.
    const bool cerca = j && glm::distance(j->transform().position(), transform().position()) <= distancia_maxima;
    asignar_accion(cerca ? Accion::Agarrar : Accion::SinAccion, true);
}

void Pasadiso::accion_general() {
    Jugador* j = jugador.get();
    platform::Transform* p1 = punto_1.get();
    platform::Transform* p2 = punto_2.get();
    // Checked before anything starts, so an unset end leaves no noise, sound or half-done crawl.
    if (!j || !p1 || !p2) return;
    const platform::vec3 donde = j->transform().position();
    // A tie goes to the first end.
    const bool primero_cerca = glm::distance(donde, p1->position()) <= glm::distance(donde, p2->position());
    // With the player 0.5 metres from punto_1 and 1.8 from punto_2, punto_1 is the entrance and
    // punto_2 the exit; coming back, the roles swap.
    platform::Transform& entrada = primero_cerca ? *p1 : *p2;
    platform::Transform& salida = primero_cerca ? *p2 : *p1;
    // Forced: heard even when he is already headed close to that end.
    if (Psicopata* p = psicopata.get(); p && p->persiguiendo) p->nuevo_ruido(entrada, true);
    j->lerp(salida, suavidad);
    if (platform::Animator* a = animador_camara.get()) {
        // desactivar leaves the animator disabled, so it is enabled before it is asked to play.
        // The rebind clears what an unfinished crawl left behind.
        a->setEnabled(true);
        a->rebind();
        a->play("Pasar");
    }
    // An earlier crawl's call still comes: it ends this crawl's animation early.
    callLater("desactivar", espera_desactivar);
    if (Sonidos* s = Sonidos::sonidos.get()) Reproduccion::en_fuente(fuente_sonido.get(), s->atravesar_agujero, volumen);
}

void Pasadiso::desactivar() {
    platform::Animator* a = animador_camara.get();
    if (!a) return;
    // Rebind before disabling, so the camera is back in its pose when the animator stops driving
    // it. Crawls begun at 0 and 1 s bring the first call at 1.5 s, half a second into the second
    // crawl.
    a->rebind();
    a->setEnabled(false);
}

}  // namespace encerrado
