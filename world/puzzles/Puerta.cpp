/*
 * Opens and shuts a door on the action button and keeps its collider in step with it. Opening
 * makes the way passable at once, while shutting only starts the animation and leaves the collider
 * for later. It turns solid when the closing animation raises desactivar_trigger or, if the player
 * was in the doorway then, when onTriggerExit sees the player leave. Both paths rest on two shared
 * flags, esta_abierta and jugador_en_umbral.
 */
#include "world/puzzles/Puerta.h"

#include "enemy/Psicopata.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {
constexpr int animacion_abierta = 1;
constexpr int animacion_cerrada = 0;
constexpr float volumen_puerta = 0.5f;
}  // namespace

void Puerta::declare(platform::ClassBuilder<Puerta>& c) {
    platform::EnumNames::declare<Estado>({{"Abierta", Estado::Abierta}, {"Cerrada", Estado::Cerrada}});
    c.inherit<Elemento>()
        .field("estado", &Puerta::estado)
        .field("dentro", &Puerta::dentro)
        .field("iniciarPsicopata", &Puerta::iniciarPsicopata)
        .method("desactivar_trigger", &Puerta::desactivar_trigger);
}

void Puerta::onCreate() {
    Elemento::onCreate();
    animador = getComponentInParent<platform::Animator>();
    box_collider = getComponent<platform::BoxCollider>();
    psicopata = engine().findObjectOfType<Psicopata>();
    if (!animador) platform::Log::warning(describe() + ": no animator on the door or above it; it will not move");
    if (!box_collider) platform::Log::warning(describe() + ": no box collider on the door; nothing blocks the way");
}

void Puerta::onFirstRun() {
    Elemento::onFirstRun();
    asignar_accion(Accion::Agarrar, true);
    // The scene's estado is read just this once; from here on esta_abierta holds the truth and
    // estado keeps its starting value.
    esta_abierta = estado == Estado::Abierta;
    hacer_pasable(esta_abierta);
}

void Puerta::hacer_pasable(bool pasable) {
    if (platform::BoxCollider* caja = box_collider.get()) caja->setTrigger(pasable);
}

void Puerta::accion_general() {
    if (esta_abierta) cerrar();
    else abrir();
}

void Puerta::abrir() {
    // Only an enemy still waiting is sent on patrol, so opening the door again does not restart
    // one that is already active.
    if (Psicopata* p = psicopata.get(); p && iniciarPsicopata && p->en_espera) {
        p->activar_estado(p->EstadoPatrulla.get());
    }
    if (platform::Animator* a = animador.get()) a->setInteger("Estado", animacion_abierta);
    hacer_pasable(true);
    esta_abierta = true;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::uno_al_azar(engine(), s->abrir_puerta, transform().position(), volumen_puerta);
}

// Does not touch the collider: turning it solid here would shut the player inside the box while
// the leaf is still moving.
void Puerta::cerrar() {
    if (platform::Animator* a = animador.get()) a->setInteger("Estado", animacion_cerrada);
    esta_abierta = false;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->cerrar_puerta, transform().position(), volumen_puerta);
}

void Puerta::desactivar_trigger() {
    if (!jugador_en_umbral) hacer_pasable(false);
}

void Puerta::onTriggerStay(platform::Collider& other) {
    if (other.object().compareTag("Jugador")) jugador_en_umbral = true;
}

void Puerta::onTriggerExit(platform::Collider& other) {
    if (!other.object().compareTag("Jugador")) return;
    jugador_en_umbral = false;
    // Player shuts the door from the doorway: desactivar_trigger finds jugador_en_umbral true and
    // does nothing, so this exit makes the door solid. Leaving an open door only clears the flag.
    if (!esta_abierta) hacer_pasable(false);
}

}  // namespace encerrado
