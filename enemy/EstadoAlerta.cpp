/*
 * Runs the alert as one timed routine bound to the component being enabled. onEnable starts
 * Alertar and onDisable stops it, so leaving the state early also cancels the pending return to
 * patrol.
 */
#include "enemy/EstadoAlerta.h"

#include "enemy/Psicopata.h"
#include "enemy/Voz.h"
#include "platform/animation/Animator.h"

namespace encerrado {

namespace {
// The alert lasts this many times the alert factor, in seconds.
constexpr double segundos_por_factor = 6;
constexpr int estado_alerta = 1;
}  // namespace

void EstadoAlerta::declare(platform::ClassBuilder<EstadoAlerta>& c) { c.field("animator", &EstadoAlerta::animator); }

void EstadoAlerta::onCreate() { psicopata = getComponent<Psicopata>(); }

void EstadoAlerta::onEnable() {
    if (rutina_alerta) stopRoutine(rutina_alerta);
    rutina_alerta = startRoutine(Alertar(), "Alertar");
}

void EstadoAlerta::onDisable() {
    if (rutina_alerta) stopRoutine(rutina_alerta);
}

platform::Routine EstadoAlerta::Alertar() {
    Psicopata* p = psicopata.get();
    if (!p) co_return;
    if (Voz* v = p->voz.get()) v->SolicitarVoz(Voz::alerta);
    p->ColliderModoFantasmaActivado(true);
    p->detener();
    if (platform::Animator* a = animator.get()) {
        a->setSpeed(p->velocidadAlerta);
        a->setInteger("Estado", estado_alerta);
    }
    // The same factor sets the animator's speed and the wait: 1.5 plays the animation at 1.5 and
    // lasts 9 seconds.
    co_await platform::Seconds{p->velocidadAlerta * segundos_por_factor};
    // Fetched again because the enemy may have gone during the wait.
    if ((p = psicopata.get())) p->activar_estado(p->EstadoPatrulla.get());
}

}  // namespace encerrado
