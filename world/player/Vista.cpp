/*
 * Finds what the player looks at with one ray a frame and turns it into an action number on
 * request. onFrame stores the result, and the two queries only read it, so they answer for the
 * last frame processed.
 */
#include "world/player/Vista.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "world/player/Cartera.h"
#include "world/player/Elemento.h"

namespace encerrado {

void Vista::declare(platform::ClassBuilder<Vista>& c) { c.field("distancia_minima", &Vista::distancia_minima); }

void Vista::onCreate() {
    vista = this;
    const platform::Project& proyecto = engine().project();
    // Static scenery is in the mask so that the ray stops at a wall; left out, elements behind it
    // would be seen through it.
    capas_ = proyecto.layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
    capa_estatico_ = proyecto.layer("Estatico");
}

void Vista::onFrame() {
    // Cleared first, so each early return below leaves nothing in view.
    elemento_en_vista.reset();
    platform::PhysicsWorld* mundo = platform::PhysicsWorld::of(engine());
    if (!mundo) return;
    platform::RaycastHit golpe;
    // Despite its name, distancia_minima is the ray's greatest reach.
    if (!mundo->raycast(transform().position(), transform().forward(), distancia_minima, capas_, golpe)) return;
    platform::SceneObject* objeto = golpe.object.get();
    // Walls and other static scenery block the view.
    if (!objeto || objeto->layer() == capa_estatico_) return;
    // Only the hit object itself: neither its parents nor its children.
    elemento_en_vista = objeto->getComponent<Elemento>();
}

std::int32_t Vista::obtener_elemento() const {
    const Cartera* cartera = Cartera::actual();
    if (cartera && cartera->contiene_hueso()) return -1;
    const Elemento* elemento = elemento_en_vista.get();
    if (!elemento || elemento->accion == Elemento::Accion::SinAccion) return -1;
    return static_cast<std::int32_t>(elemento->accion);
}

bool Vista::algun_objeto_en_vista() const { return static_cast<bool>(elemento_en_vista); }

}  // namespace encerrado
