/*
 * Opens a safe once its mirror has been broken. While the scene runs, onFrame weighs the carried
 * paper, the mirror and the open flag, and drives both the door collider and the offered action
 * from that one result. accion_general then checks the mirror and the flag again, sets the flag
 * and plays the door's animation and sound.
 */
#include "world/puzzles/CajaFuerte.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "world/items/Codigo.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Espejo.h"

namespace encerrado {

void CajaFuerte::declare(platform::ClassBuilder<CajaFuerte>& c) {
    c.inherit<Elemento>().field("espejo", &CajaFuerte::espejo);
}

void CajaFuerte::onCreate() {
    Elemento::onCreate();
    animador = getComponentInParent<platform::Animator>();
    colisionador_puerta = getComponent<platform::Collider>();
    if (!espejo) platform::Log::warning(describe() + ": no mirror set; the safe will never open");
    if (!animador || !animador->hasState("Abrir"))
        platform::Log::warning(describe() + ": no animator with \"Abrir\" on the safe or above it; its door will not move");
    if (!colisionador_puerta) platform::Log::warning(describe() + ": no collider on the safe; it cannot be aimed at");
}

void CajaFuerte::onFrame() {
    const Espejo* e = espejo.get();
    // All four must hold: a Cartera exists and contains a Codigo, the mirror is set and broken,
    // and the safe is still shut. With no mirror set this stays false for good.
    const bool ofrece = (Cartera::actual() && Cartera::actual()->contiene<Codigo>()) && e && e->ya_esta_roto && !abierta;
    if (platform::Collider* c = colisionador_puerta.get()) c->setEnabled(ofrece);
    asignar_accion(ofrece ? Accion::Agarrar : Accion::SinAccion, true);
}

void CajaFuerte::accion_general() {
    const Espejo* e = espejo.get();
    if (!e || !e->ya_esta_roto) return;
    // Open once: a second press must not swing the door or sound again.
    if (abierta) return;
    abierta = true;
    if (platform::Animator* a = animador.get()) a->play("Abrir");
    // Switched off at once instead of waiting for the next onFrame, which would reach the same
    // result from abierta.
    if (platform::Collider* c = colisionador_puerta.get()) c->setEnabled(false);
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->abrir_puerta_de_metal, transform().position(), volumen_abrir);
}

}  // namespace encerrado
