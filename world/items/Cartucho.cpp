/*
 * Turns the take of a cartridge into loading a shotgun. The action goes ahead only if the player
 * holds an unloaded shotgun; the cartridge then plays the reload sound at its own position, marks
 * the shotgun loaded and deactivates its object.
 */
#include "world/items/Cartucho.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "world/items/Escopeta.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {
// The shotgun the player holds, when it is not loaded.
Escopeta* escopeta_sin_cargar() {
    const Cartera* cartera = Cartera::actual();
    // The cast gives null for any other weapon, so holding the blowpipe counts as holding no
    // shotgun.
    auto* escopeta = cartera ? dynamic_cast<Escopeta*>(cartera->arma_en_mano.get()) : nullptr;
    return escopeta && !escopeta->cargada ? escopeta : nullptr;
}
}  // namespace

void Cartucho::declare(platform::ClassBuilder<Cartucho>& c) { c.inherit<Objeto>(); }

void Cartucho::onCreate() {
    Objeto::onCreate();
    escopeta_jugador = engine().findObjectOfType<Escopeta>();
    cuerpo_fisico = getComponent<platform::RigidBody>();
    box_collider = getComponent<platform::BoxCollider>();
}

void Cartucho::onFirstRun() {
    Elemento::onFirstRun();
    asignar_accion(Accion::Agarrar, true);
}

// The item's own take is not called, which keeps the cartridge out of the hands.
void Cartucho::accion_general() {
    if (escopeta_sin_cargar()) cargar_escopeta();
}

void Cartucho::cargar_escopeta() {
    // The shotgun in the hands takes the cartridge; the scene's only when none is held.
    Escopeta* escopeta = escopeta_sin_cargar();
    // The action has already found a held shotgun, so this fallback matters only when the method
    // is called directly.
    if (!escopeta) escopeta = escopeta_jugador.get();
    if (!escopeta) return;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->escopeta_recarga, transform().position(), volumen_recarga);
    escopeta->asignar_cartucho();
    object().setActive(false);
}

}  // namespace encerrado
