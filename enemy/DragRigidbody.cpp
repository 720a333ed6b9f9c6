/*
 * Lets the player haul a body with a spring hung from an invisible anchor. While arrastrar is set
 * and no drag runs, onFrame casts a ray from the camera, connects the struck bone to the anchor
 * and starts DragObject. That routine moves the anchor with the view each frame until arrastrar is
 * cleared, then gives the bone and the player their old values back. esta_arrastrando keeps the
 * two apart, so a second bone is not hooked during a drag.
 */
#include "enemy/DragRigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/render/Camera.h"

namespace encerrado {

namespace {
constexpr float alcance_rayo = 100;
constexpr float alcance_piso = 10;
// Bounds on the spring (the square of its angular frequency times a substep)
// and on the damper (the share of the bone's speed it takes in one substep).
constexpr float rigidez_maxima = 0.25f;
constexpr float amortiguacion_maxima = 0.5f;

std::uint32_t mascara(const platform::Engine& engine, const char* nombre) {
    const int capa = engine.project().layer(nombre);
    // A layer that does not exist yields an empty mask instead of a shift by a negative count,
    // which is undefined.
    return capa < 0 ? 0u : 1u << capa;
}
}  // namespace

void DragRigidbody::declare(platform::ClassBuilder<DragRigidbody>& c) {
    c.field("distancia", &DragRigidbody::distancia);
}

void DragRigidbody::onCreate() { controlador = engine().findObjectOfType<platform::FirstPersonController>(); }

platform::Camera* DragRigidbody::FindCamera() const {
    if (auto* propia = getComponent<platform::Camera>()) return propia;
    return platform::Camera::current(engine());
}

float DragRigidbody::masa_arrastrada(const platform::RigidBody& cuerpo) const {
    if (!cuerpo.transform().isChildOf(transform())) return cuerpo.mass();
    float masa = 0;
    // Kinematic bodies are left out because the spring does not have to move their weight. The
    // maximum below keeps the result from falling under the struck body's own mass.
    for (const platform::RigidBody* b : object().getComponentsInChildren<platform::RigidBody>())
        if (!b->isKinematic()) masa += b->mass();
    return std::max(masa, cuerpo.mass());
}

void DragRigidbody::onFrame() {
    if (esta_arrastrando || !arrastrar) return;
    platform::PhysicsWorld* fisica = platform::PhysicsWorld::of(engine());
    const platform::Camera* camara = FindCamera();
    if (!fisica || !camara) return;
    const platform::Transform& vista = camara->transform();
    platform::RaycastHit hit;
    // A miss leaves arrastrar set, so the ray is tried again on the next frame until it meets a
    // bone.
    if (!fisica->raycast(vista.position(), vista.forward(), alcance_rayo, mascara(engine(), "Hueso"), hit)) return;
    platform::RigidBody* cuerpo = hit.body.get();
    if (!cuerpo || cuerpo->isKinematic()) return;

    if (!m_SpringJoint) {
        platform::SceneObject& ancla = engine().createObject("Rigidbody dragger");
        auto* propio = ancla.addComponent<platform::RigidBody>();
        propio->setKinematic(true);
        propio->setCollisionDetection(platform::CollisionDetection::ContinuousSpeculative);
        m_SpringJoint = ancla.addComponent<platform::SpringJoint>();
    }
    platform::SpringJoint* junta = m_SpringJoint.get();
    junta->object().transform().setPosition(hit.point);
    junta->setAnchor(platform::vec3(0));
    // Per kilogram dragged, but never stiffer than one physics substep can
    // integrate on the struck bone itself (a hand weighs half a kilo): past
    // that the force overshoots every substep and the limb flies off.
    const float masa = masa_arrastrada(*cuerpo);
    const float paso = platform::PhysicsWorld::substepSeconds;
    // Suppose a substep of 0.01 s and a hand of 0.5 kg on a body of 80 kg. The spring wanted is 50
    // * 80 = 4000, but the cap is 0.5 * 0.25 / 0.0001 = 1250, so 1250 is used. The damper likewise
    // falls from 400 to 0.5 * 0.5 / 0.01 = 25.
    junta->spring = std::min(k_Spring * masa, cuerpo->mass() * rigidez_maxima / (paso * paso));
    junta->damper = std::min(k_Damper * masa, cuerpo->mass() * amortiguacion_maxima / paso);
    junta->maxDistance = k_Distance;
    // Held by the point where the ray struck it.
    junta->setAutoConfigureConnectedAnchor(true);
    // Connected last: the anchor must already stand on the hit point for the joint to take that
    // point as its hold on the bone.
    junta->setConnectedBody(cuerpo);
    startRoutine(DragObject(distancia), "DragObject");
}

platform::Routine DragRigidbody::DragObject(float distance) {
    esta_arrastrando = true;
    platform::FirstPersonController* fp = controlador.get();
    // Read before the loop lowers it; read later, the slow dragging speed would be what gets
    // restored.
    const float velocidadVieja = fp ? fp->walkingSpeed() : 0;
    platform::Ref<platform::RigidBody> arrastrado = m_SpringJoint ? m_SpringJoint->connectedBody() : nullptr;
    const float oldDrag = arrastrado ? arrastrado->linearDamping() : 0;
    const float oldAngularDrag = arrastrado ? arrastrado->angularDamping() : 0;
    if (platform::RigidBody* b = arrastrado.get()) {
        // Heavy damping calms the swing of the held bone; the bone's own values were saved just
        // above.
        b->setLinearDamping(k_Drag);
        b->setAngularDamping(k_AngularDrag);
    }
    platform::Ref<platform::Camera> mainCamera = FindCamera();
    const std::uint32_t piso = mascara(engine(), "PisoAgente");

    while (arrastrar) {
        // The references are fetched anew on every pass, since their objects may go away while the
        // routine waits for a frame. Writing the speed each time also overrides a change made
        // elsewhere during the drag.
        if ((fp = controlador.get())) fp->setWalkingSpeed(velocidad_arrastre);
        platform::SpringJoint* junta = m_SpringJoint.get();
        const platform::Camera* camara = mainCamera.get();
        platform::PhysicsWorld* fisica = platform::PhysicsWorld::of(engine());
        if (junta && camara && fisica) {
            const platform::Transform& vista = camara->transform();
            // Looking up raises this point, and the clamp limits how far. With the floor at height
            // 3, a point at 4.5 is 1.5 above it and comes down to 4.2, while one at 4 stays.
            platform::vec3 p = vista.position() + vista.forward() * distance;
            platform::RaycastHit suelo;
            // No floor below the camera: no clamp, rather than one to height 0
            // that would pull the body into an upper storey.
            if (fisica->raycast(vista.position(), platform::vec3(0, -1, 0), alcance_piso, piso, suelo) &&
                std::abs(p.y - suelo.point.y) > altura_maxima)
                p.y = suelo.point.y + altura_maxima;
            junta->object().transform().setPosition(p);
        }
        co_await platform::NextFrame{};
    }

    // If the bone is gone there is nothing to restore or release, but the player's speed below
    // still has to be.
    if (platform::SpringJoint* junta = m_SpringJoint.get(); junta && junta->connectedBody()) {
        platform::RigidBody* b = junta->connectedBody();
        b->setLinearDamping(oldDrag);
        b->setAngularDamping(oldAngularDrag);
        junta->setConnectedBody(nullptr);
    }
    if ((fp = controlador.get())) fp->setWalkingSpeed(velocidadVieja);
    // Cleared last, so that onFrame cannot hook a new bone before the old one is released.
    esta_arrastrando = false;
}

}  // namespace encerrado
