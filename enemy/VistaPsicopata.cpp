/*
 * Turns a line cast and the overlap with a trigger volume into chase and attack orders for
 * Psicopata. onFrame stores the result of the line in loVe; onTriggerStay, called while the player
 * is inside the enabled volume, reads it to renew the chase and then checks the distance for an
 * attack. en_zona remembers a sighting, so a chase outlasts a blocked line until the player leaves
 * the volume or another class clears the flag.
 */
#include "enemy/VistaPsicopata.h"

#include <glm/geometric.hpp>

#include "enemy/Psicopata.h"
#include "flow/EstadoJuego.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "world/player/Jugador.h"

namespace encerrado {

namespace {
// What can stand between his eyes and the player, and the player himself.
constexpr const char* capas_de_vista[] = {"Estatico",  "EstaticoLigeroAlSonido", "Jugador", "Elemento",
                                          "ElementoConColision", "PisoAgente", "Techo"};
constexpr float distancia_de_ataque = 1.25f;
}  // namespace

void VistaPsicopata::declare(platform::ClassBuilder<VistaPsicopata>& c) {
    c.field("escala_vision_patrulla", &VistaPsicopata::escala_vision_patrulla)
        .field("escala_vision_enfocada", &VistaPsicopata::escala_vision_enfocada);
}

void VistaPsicopata::onCreate() {
    psicopata = engine().findObjectOfType<Psicopata>();
    jugador = engine().findObjectOfType<Jugador>();
    mesh_collider = getComponent<platform::MeshCollider>();
    capsule_collider = getComponent<platform::CapsuleCollider>();
    if (!mesh_collider || !capsule_collider)
        platform::Log::warning(describe() + ": the sight needs a cone mesh collider and a capsule collider");
}

// The first hit alone counts, so the player is seen only if nothing on the listed layers is struck
// before him. A missing enemy or player counts as not seen.
bool VistaPsicopata::jugador_a_la_vista() {
    Psicopata* p = psicopata.get();
    const Jugador* j = jugador.get();
    if (!p || !j) return false;
    // One bit per layer: index 8 adds 1u << 8 = 256. A name with a negative index is left out,
    // since shifting by a negative amount is undefined.
    std::uint32_t capas = 0;
    for (const char* nombre : capas_de_vista)
        if (const int capa = engine().project().layer(nombre); capa >= 0) capas |= 1u << capa;
    const platform::RaycastHit hit = p->raycast_hit(j->transform().position(), capas);
    const platform::SceneObject* visto = hit.object.get();
    return visto && visto->compareTag("Jugador");
}

void VistaPsicopata::ajustar_escala_de_vision(bool patrulla) {
    platform::vec3 escala = transform().localScale();
    escala.x = patrulla ? escala_vision_patrulla : escala_vision_enfocada;
    transform().setLocalScale(escala);
}

// Call it only with jugador set, as persecucion() makes sure: the reference is used here without a
// test.
platform::vec3 VistaPsicopata::punto_de_persecucion() const {
    // The floor point under the player; where there is none within reach he
    // heads for the player himself, not for the world's origin.
    Jugador* j = jugador.get();
    const platform::vec3 piso = j->posicion_para_la_persecucion();
    return piso == platform::vec3(0) ? j->transform().position() : piso;
}

void VistaPsicopata::persecucion() {
    Psicopata* p = psicopata.get();
    if (!p || !jugador) return;
    p->actualizar_destino(punto_de_persecucion(), Psicopata::PersiguiendoA::Jugador);
    // The reference is read again because the call above may have changed it; the state is enabled
    // only once the destination has been given.
    if ((p = psicopata.get())) p->activar_estado(p->EstadoPersecucion.get());
}

// The agitation layer is only switched off here, and only when the line is blocked and no earlier
// sighting is still being followed.
void VistaPsicopata::onFrame() {
    loVe = jugador_a_la_vista();
    if (!loVe && !en_zona)
        if (Psicopata* p = psicopata.get()) p->activar_agitacion(false);
}

// Example: a player is seen and steps behind a wall. loVe turns false but en_zona is still true,
// so the destination keeps following him while he stays in the volume. With hacer_ojos_ciegos set,
// the same step clears en_zona instead.
void VistaPsicopata::evaluar_vision() {
    if (EstadoJuego::modoFantasmaActual()) return;
    if (loVe) {
        if (!hacer_ojos_ciegos) {
            persecucion();
            en_zona = true;
        } else {
            en_zona = false;
        }
        // The volumes are swapped on a sighting even with hacer_ojos_ciegos set; that flag holds
        // back the chase, not the swap.
        if (mesh_collider) mesh_collider->setEnabled(false);
        if (capsule_collider) capsule_collider->setEnabled(true);
    } else if (en_zona) {
        if (!hacer_ojos_ciegos) persecucion();
        else en_zona = false;
    }
}

// Tests distance alone, not loVe; Psicopata::atacar() has its own grounds for refusing.
void VistaPsicopata::comprobar_ataque() {
    Psicopata* p = psicopata.get();
    const Jugador* j = jugador.get();
    if (!p || !j || hacer_ojos_ciegos) return;
    if (glm::distance(p->transform().position(), j->transform().position()) < distancia_de_ataque) p->atacar();
}

// Nothing is evaluated during an attack, so this path gives him no new destination until atacando
// is false again.
void VistaPsicopata::onTriggerStay(platform::Collider& other) {
    const Psicopata* p = psicopata.get();
    if (!other.object().compareTag("Jugador") || !p || p->atacando) return;
    evaluar_vision();
    comprobar_ataque();
}

void VistaPsicopata::volver_al_cono() {
    if (mesh_collider) mesh_collider->setEnabled(true);
    if (capsule_collider) capsule_collider->setEnabled(false);
}

void VistaPsicopata::onTriggerExit(platform::Collider& other) {
    if (!other.object().compareTag("Jugador")) return;
    en_zona = false;
    volver_al_cono();
}

}  // namespace encerrado
