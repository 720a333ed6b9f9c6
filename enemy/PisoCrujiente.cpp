/*
 * Makes a trigger area creak when the player steps in, if the difficulty allows it. crujir reports
 * the noise to the enemy and then plays a random creak at the player's place.
 */
#include "enemy/PisoCrujiente.h"

#include "enemy/Psicopata.h"
#include "flow/EstadoJuego.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "world/player/Jugador.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void PisoCrujiente::declare(platform::ClassBuilder<PisoCrujiente>& c) { c.method("crujir", &PisoCrujiente::crujir); }

void PisoCrujiente::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    jugador = engine().findObjectOfType<Jugador>();
}

void PisoCrujiente::onTriggerEnter(platform::Collider& other) {
    if (other.object().compareTag("Jugador")) crujir();
}

void PisoCrujiente::crujir() {
    if (!EstadoJuego::pisosCrujenActual()) return;
    // Comes before the checks on the player and the sounds, so the enemy is told even when no
    // creak can be played.
    if (Psicopata* p = psicopata.get()) p->nuevo_ruido(transform(), false);
    Jugador* j = jugador.get();
    Sonidos* s = Sonidos::sonidos.get();
    if (!j || !s) return;
    // With no floor under the player the creak is heard at the player, not at the world's origin.
    platform::vec3 donde = j->posicion_para_la_persecucion();
    if (donde == platform::vec3(0)) donde = j->transform().position();
    Reproduccion::uno_al_azar(engine(), s->piso_cruje, donde, volumen);
}

}  // namespace encerrado
