/*
 * Drives the chase from the moment the component is enabled until the enemy reaches his
 * destination, then hands over to the alert state. Perseguir picks no target itself: it sets the
 * chase mode, gets him moving and checks for arrival every frame.
 */
#include "enemy/EstadoPersecucion.h"

#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "enemy/Voz.h"
#include "platform/animation/Animator.h"

namespace encerrado {

void EstadoPersecucion::declare(platform::ClassBuilder<EstadoPersecucion>& c) {
    c.field("animator", &EstadoPersecucion::animator);
}

void EstadoPersecucion::onCreate() { psicopata = getComponent<Psicopata>(); }

void EstadoPersecucion::onEnable() {
    if (persecucion) stopRoutine(persecucion);
    persecucion = startRoutine(Perseguir(), "Perseguir");
}

void EstadoPersecucion::onDisable() {
    if (persecucion) stopRoutine(persecucion);
}

platform::Routine EstadoPersecucion::Perseguir() {
    Psicopata* p = psicopata.get();
    if (!p) co_return;
    if (Voz* v = p->voz.get()) v->SolicitarVoz(Voz::persecucion);
    p->inicializar_estado(Psicopata::Modo::Persecucion);
    // A chase begun by a noise, with the player out of sight, does not switch the agitation on
    // here.
    if (const VistaPsicopata* vista = p->vista_psicopata.get(); vista && vista->loVe) p->activar_agitacion(true);
    p->reaunudar();
    if (platform::Animator* a = animator.get()) a->setInteger("Estado", 0);
    p->ColliderModoFantasmaActivado(false);
    while ((p = psicopata.get())) {
        // Unlike the patrol, a destination already reached is not replaced: the first check goes
        // straight to alert.
        if (p->en_destino()) {
            p->activar_estado(p->EstadoAlerta.get());
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

}  // namespace encerrado
