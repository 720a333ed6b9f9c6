/*
 * Pushes a body by hooking it for a moment to a spring whose anchor stands further along the line
 * of fire. disparar looks for a surface behind, places the anchor and connects the body;
 * soltar_resorte, called later by name, disconnects it and leaves the anchor ready for the next
 * push.
 */
#include "enemy/DispararRigidbody.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SpringJoint.h"

namespace encerrado {

namespace {
constexpr float alcance_rayo = 100;
// How long the spring holds the bone.
constexpr double duracion_empuje = 0.1;
}  // namespace

void DispararRigidbody::declare(platform::ClassBuilder<DispararRigidbody>& c) {
    c.method("soltar_resorte", &DispararRigidbody::soltar_resorte);
}

void DispararRigidbody::onCreate() { cuerpo_fisico = getComponent<platform::RigidBody>(); }

void DispararRigidbody::disparar(const platform::vec3& origen, const platform::vec3& punto_cuerpo,
                                 const platform::vec3& direccion, float alcance) {
    platform::PhysicsWorld* fisica = platform::PhysicsWorld::of(engine());
    // A direction of zero length cannot be normalized.
    if (!fisica || glm::length(direccion) <= 0) return;
    std::uint32_t capas = 0;
    // A layer name the project lacks gives a negative index, which must not be used as a shift
    // count.
    for (const char* nombre : {"Estatico", "Techo"})
        if (const int capa = engine().project().layer(nombre); capa >= 0) capas |= 1u << capa;
    const platform::vec3 dir = glm::normalize(direccion);
    platform::RaycastHit hit;
    // With no wall or ceiling within the ray's reach there is no push at all.
    if (!fisica->raycast(origen, dir, alcance_rayo, capas, hit)) return;

    if (!resorte) {
        platform::SceneObject& ancla = engine().createObject("Rigidbody Arrastrador");
        auto* cuerpo = ancla.addComponent<platform::RigidBody>();
        // Being kinematic, the anchor is not dragged back by the spring, so only the bone moves.
        cuerpo->setKinematic(true);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousSpeculative);
        auto* junta = ancla.addComponent<platform::SpringJoint>();
        // It pulls the bone's own origin.
        junta->setAutoConfigureConnectedAnchor(false);
        resorte = junta;
    }
    const float d1 = glm::distance(origen, punto_cuerpo);
    const float d2 = glm::distance(origen, hit.point);
    const float d3 = glm::distance(punto_cuerpo, hit.point);
    // Take a body point on the line at 5 and a reach of 3. A wall at 10 lies beyond 5 + 3, so the
    // anchor goes to 8; a wall at 6 gives 5 + 1 = 6, on the wall itself.
    const float distancia = d2 < d1 + alcance ? d1 + d3 : d1 + alcance;
    platform::SpringJoint* junta = resorte.get();
    junta->object().transform().setPosition(origen + dir * distancia);
    junta->setConnectedBody(cuerpo_fisico.get());
    callLater("soltar_resorte", duracion_empuje);
}

void DispararRigidbody::soltar_resorte() {
    if (platform::SpringJoint* junta = resorte.get()) junta->setConnectedBody(nullptr);
}

}  // namespace encerrado
