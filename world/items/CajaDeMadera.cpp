/*
 * Ties the wooden box to its chest and provides the steps that clamp and burst it. The per-frame
 * update offers the take only while the chest is open and the box is not placed, and the take
 * itself tests the same conditions again. Placing, immobilising, bursting and switching the
 * triggers are separate calls that do not invoke one another, so their order is up to the caller.
 */
#include "world/items/CajaDeMadera.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Baul.h"
#include "world/puzzles/Liberacion.h"

namespace encerrado {

void CajaDeMadera::declare(platform::ClassBuilder<CajaDeMadera>& c) {
    c.inherit<Objeto>()
        .field("trozos", &CajaDeMadera::trozos)
        .field("box_colliders", &CajaDeMadera::box_colliders)
        .field("baul", &CajaDeMadera::baul);
}

void CajaDeMadera::onCreate() {
    Objeto::onCreate();
    cuerpo_fisico = getComponent<platform::RigidBody>();
    colisionador_caja = getComponent<platform::BoxCollider>();
    if (!colisionador_caja) platform::Log::warning(describe() + ": no box collider on the box; it cannot be aimed at");
    if (!baul) platform::Log::warning(describe() + ": no chest set; the box can never be taken");
    if (trozos.empty()) platform::Log::warning(describe() + ": no pieces set; nothing will fall when it bursts");
}

void CajaDeMadera::onFrame() {
    // Recomputed each frame, so the offer follows the chest and the placed flag without either
    // having to notify the box. With no chest set it stays false.
    const bool libre = baul && baul->abierto && !colocada;
    asignar_accion(libre ? Accion::Agarrar : Accion::SinAccion, true);
}

void CajaDeMadera::accion_general() {
    // A clamped box stays in the vise.
    if (!baul || !baul->abierto || colocada) return;
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::caja_de_madera.get(), "E_Caja");
}

void CajaDeMadera::colocar() {
    // Nothing in this class clears the flag, so from here on both the offer and the take are
    // refused.
    colocada = true;
    if (platform::BoxCollider* caja = colisionador_caja.get()) caja->setEnabled(false);
}

void CajaDeMadera::inmovilizar() {
    platform::RigidBody* cuerpo = cuerpo_fisico.get();
    if (!cuerpo) return;
    // A kinematic body ignores forces and stays where its transform puts it.
    cuerpo->setKinematic(true);
    cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousSpeculative);
    cuerpo->setUseGravity(false);
}

void CajaDeMadera::explotar() {
    for (auto& trozo : trozos) liberar(trozo.get());
    // From now on the pieces are the box's look.
    if (auto* entera = getComponent<platform::MeshRenderer>()) entera->setEnabled(false);
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->caja_rompiendose, transform().position(), volumen_romperse);
}

void CajaDeMadera::trigger(bool valor) {
    for (auto& c : box_colliders)
        if (platform::BoxCollider* caja = c.get()) caja->setTrigger(valor);
}

}  // namespace encerrado
