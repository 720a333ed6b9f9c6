/*
 * Sends the enemy to one drawn waypoint at a time and hands over to the alert state on arrival.
 * Enabling the component starts Patrullar, which prepares the enemy, has siguiente_punto set a
 * destination and then checks every frame whether he has reached it; disabling the component stops
 * it.
 */
#include "enemy/EstadoPatrulla.h"

#include <utility>

#include "enemy/Psicopata.h"
#include "enemy/Voz.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

void EstadoPatrulla::declare(platform::ClassBuilder<EstadoPatrulla>& c) {
    c.field("animator", &EstadoPatrulla::animator).field("puntos_de_camino", &EstadoPatrulla::puntos_de_camino);
}

void EstadoPatrulla::onCreate() {
    psicopata = getComponent<Psicopata>();
    if (puntos_de_camino.size() < 2)
        platform::Log::warning(describe() + ": " + std::to_string(puntos_de_camino.size()) +
                               " waypoints; the patrol needs at least two");
}

void EstadoPatrulla::onEnable() {
    if (rutina_patrulla) stopRoutine(rutina_patrulla);
    rutina_patrulla = startRoutine(Patrullar(), "Patrullar");
}

void EstadoPatrulla::onDisable() {
    if (rutina_patrulla) stopRoutine(rutina_patrulla);
}

void EstadoPatrulla::siguiente_punto() {
    const int n = static_cast<int>(puntos_de_camino.size());
    if (n == 0) return;
    // Slot 0 holds the last waypoint and is never drawn; with one waypoint
    // there is nothing else to draw.
    const int i = n == 1 ? 0 : engine().random().range(1, n);
    punto_actual = puntos_de_camino[static_cast<size_t>(i)];
    Psicopata* p = psicopata.get();
    if (p && punto_actual) p->actualizar_destino(punto_actual->position(), Psicopata::PersiguiendoA::PuntoDeDestino);
    // Keeps the current waypoint out of the next draw. With A, B, C and index 2 drawn, the list
    // becomes C, B, A, and the next draw is between B and A. The waypoint listed first is
    // therefore never the first one drawn.
    std::swap(puntos_de_camino[static_cast<size_t>(i)], puntos_de_camino[0]);
}

platform::Routine EstadoPatrulla::Patrullar() {
    Psicopata* p = psicopata.get();
    if (!p) co_return;
    p->inicializar_estado(Psicopata::Modo::Patrulla);
    if (Voz* v = p->voz.get()) v->SolicitarVoz(Voz::patrulla);
    p->reaunudar();
    if (platform::Animator* a = animator.get()) a->setInteger("Estado", 0);
    p->ColliderModoFantasmaActivado(false);
    siguiente_punto();
    // Arrived at once: the destination was refused or there is no path. Pick again.
    while ((p = psicopata.get()) && p->en_destino()) {
        siguiente_punto();
        // One new draw per frame: without this wait, destinations that keep being refused would
        // hang the game here.
        co_await platform::NextFrame{};
    }
    // From here on the enemy has been seen away from his destination, so being at it means he
    // walked there.
    while ((p = psicopata.get())) {
        if (p->en_destino()) {
            p->activar_estado(p->EstadoAlerta.get());
            // Ends the routine at the handover, so the alert is requested once.
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

}  // namespace encerrado
