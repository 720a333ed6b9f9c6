/*
 * Runs a vise in two presses, with caja_colocada as the state between them. While it is false a
 * press goes to colocar_caja, which moves the vise's own box from the player's hands into the
 * jaws; while it is true a press goes to aplastar_caja, which blows the box apart, shows the
 * hidden object and alerts the enemy. onFrame offers the action when one of the two can happen.
 */
#include "world/puzzles/Morza.h"

#include "enemy/Psicopata.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "world/items/CajaDeMadera.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void Morza::declare(platform::ClassBuilder<Morza>& c) {
    c.inherit<Elemento>()
        .field("caja_de_madera", &Morza::caja_de_madera)
        .field("caja_posicion", &Morza::caja_posicion)
        .field("caja_rotacion", &Morza::caja_rotacion);
}

void Morza::onCreate() {
    Elemento::onCreate();
    animador = getComponent<platform::Animator>();
    // Taken at creation, before colocar_caja parents the box here, so the ref keeps pointing at
    // the hidden object whatever children come later.
    if (transform().childCount() > 0) objeto_oculto = &transform().child(0)->object();
    psicopata = engine().findObjectOfType<Psicopata>();
    if (!animador || !animador->hasState(estado_cerrar))
        platform::Log::warning(describe() + ": no animator with \"Cerrar\" on the vise; its jaws will not move");
    if (!objeto_oculto) platform::Log::warning(describe() + ": no child; nothing is hidden in the vise");
    if (!caja_de_madera) platform::Log::warning(describe() + ": no wooden box set; the vise can never be used");
}

void Morza::onFirstRun() {
    Elemento::onFirstRun();
    if (objeto_oculto) objeto_oculto->setActive(false);
}

// The second half keeps the action on offer once the box has left the hands and lleva_su_caja has
// turned false.
void Morza::onFrame() { asignar_accion((lleva_su_caja() || caja_colocada) ? Accion::Agarrar : Accion::SinAccion, true); }

bool Morza::lleva_su_caja() const {
    const Cartera* cartera = Cartera::actual();
    const CajaDeMadera* caja = caja_de_madera.get();
    // Compares identity, not type: another CajaDeMadera in hand does not count.
    return cartera && caja && !caja->colocada && cartera->objeto_en_mano.get() == caja;
}

void Morza::accion_general() {
    if (caja_colocada) aplastar_caja();
    else colocar_caja();
}

void Morza::colocar_caja() {
    // Only the vise's own box, carried and never clamped: anything else in
    // hand would be dropped from the inventory and lost.
    if (!lleva_su_caja()) return;
    CajaDeMadera* caja = caja_de_madera.get();
    caja->object().setActive(true);
    // A trigger does not push other bodies, so the box can sit inside the jaws.
    if (platform::Collider* c = caja->getComponent<platform::Collider>()) c->setTrigger(true);
    caja->asignar_accion(Accion::SinAccion, true);
    // Parent first: the local position and rotation set next are relative to the vise only once it
    // is the parent.
    caja->transform().setParent(&transform(), false);
    caja->transform().setLocalPosition(caja_posicion);
    caja->transform().setLocalRotation(platform::math::fromEuler(caja_rotacion));
    caja->inmovilizar();
    caja->colocar();
    ObjetosEnMano::vaciar_manos();
    // Placed, not let go: no release in front of the camera, no landing.
    if (Cartera* cartera = Cartera::actual()) cartera->objeto_en_mano = nullptr;
    // From here the next press crushes.
    caja_colocada = true;
}

void Morza::aplastar_caja() {
    CajaDeMadera* caja = caja_de_madera.get();
    if (!caja || !caja_colocada) return;  // nothing clamped: nothing to crush
    caja->explotar();
    if (objeto_oculto) objeto_oculto->setActive(true);
    if (platform::Animator* a = animador.get()) a->play(estado_cerrar);
    // Ends the cycle: later presses go to colocar_caja again, which refuses a box already marked
    // colocada.
    caja_colocada = false;
    caja->trigger(false);
    // The noise is where the player stands, not at the vise.
    Psicopata* p = psicopata.get();
    // Both are needed, the enemy to hear and the player for the place; if one is absent the crush
    // is simply not heard.
    if (Jugador* jugador = engine().findObjectOfType<Jugador>(); p && jugador) p->nuevo_ruido(jugador->transform(), false);
}

}  // namespace encerrado
