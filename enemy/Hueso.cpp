/*
 * Ties one bone of the ragdoll to the player's hands and to the enemy's state. Each frame the bone
 * offers the grab action while he is knocked out and its kind allows it; otherwise it withdraws
 * the offer and drops itself if held. Taking and dropping keep three things in step: the bone
 * noted in Cartera, the drag flag of his DragRigidbody and the element active in ObjetosEnMano.
 */
#include "enemy/Hueso.h"

#include "enemy/DragRigidbody.h"
#include "enemy/Psicopata.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"

namespace encerrado {

namespace {
// Speed per unit of the dart's direction given to the bone it touches.
constexpr float velocidad_dardo = 1.7f;
}  // namespace

void Hueso::declare(platform::ClassBuilder<Hueso>& c) {
    platform::EnumNames::declare<Tipo>({{"Agarrable", Tipo::Agarrable}, {"No_Agarrable", Tipo::No_Agarrable}});
    c.inherit<Elemento>().field("tipo", &Hueso::tipo);
}

void Hueso::onCreate() {
    Elemento::onCreate();
    psicopata = engine().findObjectOfType<Psicopata>();
    cuerpo_rigido = getComponent<platform::RigidBody>();
}

void Hueso::onFirstRun() {
    Elemento::onFirstRun();
    rotacion_inicial = transform().localEulerAngles();
}

void Hueso::onFrame() {
    // Without the enemy there is nothing to read his state from.
    const Psicopata* p = psicopata.get();
    if (!p) return;
    if (p->desmayado && tipo == Tipo::Agarrable) {
        asignar_accion(Accion::Agarrar, true);
    } else {
        asignar_accion(Accion::SinAccion, false);
        // A bone still held when he stands up is let go.
        accion_secundaria(true);
    }
}

void Hueso::agarrar_hueso() {
    if (Cartera* c = Cartera::actual()) c->hueso_en_mano = this;
    if (Psicopata* p = psicopata.get())
        if (DragRigidbody* d = p->drag_rigidbody.get()) d->arrastrar = true;
    ObjetosEnMano::activar_elemento(ObjetosEnMano::agarrar.get(), "E_Agarrar");
}

void Hueso::soltar_hueso() {
    if (Cartera* c = Cartera::actual()) c->hueso_en_mano = nullptr;
    if (Psicopata* p = psicopata.get())
        if (DragRigidbody* d = p->drag_rigidbody.get()) d->arrastrar = false;
    ObjetosEnMano::vaciar_manos();
}

void Hueso::accion_secundaria(bool) {
    const Cartera* c = Cartera::actual();
    // The check matters because onFrame calls this on each bone while he is up: only the one held
    // may clear the shared drag flag and empty the hands.
    if (c && c->hueso_en_mano.get() == this) soltar_hueso();
}

void Hueso::accion_general() {
    if (Cartera* c = Cartera::actual(); c && c->contiene_algo())
        if (Elemento* contenido = c->obtener_contenido()) contenido->accion_secundaria(false);
    agarrar_hueso();
}

void Hueso::aplicar_fuerza(const platform::vec3& direccion) {
    // The knock-out comes first: it reaches this bone's ragdoll(true) through his list of bones,
    // so the body is no longer kinematic when it gets its velocity.
    if (Psicopata* p = psicopata.get()) p->ragdoll(true);
    if (platform::RigidBody* cuerpo = cuerpo_rigido.get()) cuerpo->setVelocity(direccion * velocidad_dardo);
}

void Hueso::ragdoll(bool activo) {
    if (platform::RigidBody* cuerpo = cuerpo_rigido.get()) {
        cuerpo->setKinematic(!activo);
        // Reads the kinematic state back, so it has to follow setKinematic.
        cuerpo->setCollisionDetection(cuerpo->isKinematic() ? platform::CollisionDetection::ContinuousSpeculative
                                                            : platform::CollisionDetection::ContinuousDynamic);
        cuerpo->setUseGravity(activo);
    }
    // Physics has turned the bone by now, so it is put back before it is animated again.
    if (!activo) transform().setLocalEulerAngles(rotacion_inicial);
}

}  // namespace encerrado
