#include "world/items/Dardo.h"

#include "enemy/AvisoPsicopataDespierte.h"
#include "enemy/Hueso.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "world/items/Bambu.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {
// The layer a dart flies on until its first touch: it passes through the
// player, inside whose capsule it may start when he looks down.
constexpr const char* capa_de_vuelo = "Dardo";

// The blowpipe the player holds, when it is not loaded.
Bambu* bambu_sin_cargar() {
    const Cartera* cartera = Cartera::actual();
    auto* bambu = cartera ? dynamic_cast<Bambu*>(cartera->arma_en_mano.get()) : nullptr;
    return bambu && !bambu->cargada ? bambu : nullptr;
}
}  // namespace

void Dardo::declare(platform::ClassBuilder<Dardo>& c) { c.inherit<Objeto>().field("bambu", &Dardo::bambu); }

void Dardo::onCreate() {
    Objeto::onCreate();
    cuerpo_dardo = getComponent<platform::RigidBody>();
    box_collider = getComponent<platform::BoxCollider>();
    if (!box_collider) platform::Log::warning(describe() + ": no box collider on its object; it cannot hit anything");
    if (engine().project().layer(capa_de_vuelo) < 0)
        platform::Log::warning(describe() + ": the project has no layer \"" + capa_de_vuelo + "\"; a dart may hit the player");
}

void Dardo::onFirstRun() {
    Elemento::onFirstRun();
    asignar_accion(Accion::Agarrar, true);
}

void Dardo::onFrame() {
    // In flight the element's own layer choice is kept aside and applied when it lands.
    if (en_vuelo_) object().setLayer(capa_en_tierra_);
    asignar_accion(bambu_sin_cargar() ? Accion::Agarrar : Accion::SinAccion, true);
    if (en_vuelo_) {
        capa_en_tierra_ = object().layer();
        object().setLayer(engine().project().layer(capa_de_vuelo));
    }
}

void Dardo::accion_general() {
    if (bambu_sin_cargar()) cargar_en_bambu();
}

void Dardo::cargar_en_bambu() {
    // The blowpipe in the hands takes the dart; the scene's only when none is held.
    Bambu* destino = bambu_sin_cargar();
    if (!destino) destino = bambu.get();
    if (!destino) return;
    aterrizar();
    destino->asignar_dardo(this);
    dardo_disparado = false;
    const platform::vec3 donde = transform().position();
    object().setActive(false);
    if (Sonidos* s = Sonidos::sonidos.get()) Reproduccion::en_punto(engine(), s->agarrar_objeto, donde, volumen_cargar);
}

void Dardo::salir_disparado(const platform::vec3& impulso) {
    dardo_disparado = true;
    if (const int capa = engine().project().layer(capa_de_vuelo); capa >= 0 && !en_vuelo_) {
        capa_en_tierra_ = object().layer();
        object().setLayer(capa);
        en_vuelo_ = true;
    }
    if (platform::RigidBody* cuerpo = cuerpo_dardo.get()) {
        cuerpo->setKinematic(false);
        cuerpo->setUseGravity(true);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
        // It rested in the blowpipe: only the blow moves it.
        cuerpo->setVelocity(platform::vec3(0));
        cuerpo->setAngularVelocity(platform::vec3(0));
        cuerpo->addForce(impulso, platform::ForceMode::Impulse);
    }
    if (platform::BoxCollider* caja = box_collider.get()) caja->setTrigger(false);
}

void Dardo::aterrizar() {
    if (!en_vuelo_) return;
    en_vuelo_ = false;
    object().setLayer(capa_en_tierra_);
}

void Dardo::onContactBegin(const platform::Contact& contact) {
    // Replaces the landing of an item: a dart makes no sound or noise on landing.
    if (dardo_disparado) impactar(contact);
}

void Dardo::impactar(const platform::Contact& contact) {
    aterrizar();
    platform::SceneObject* tocado = contact.otherObject.get();
    Hueso* hueso = tocado && tocado->compareTag("Hueso") ? tocado->getComponent<Hueso>() : nullptr;
    platform::RigidBody* cuerpo = cuerpo_dardo.get();
    if (!hueso) {
        if (cuerpo) cuerpo->setVelocity(cuerpo->velocity() * perdida_al_rebotar);
        return;
    }
    hueso->aplicar_fuerza(transform().forward());
    if (cuerpo) {
        cuerpo->setKinematic(true);
        cuerpo->setUseGravity(false);
    }
    if (platform::BoxCollider* caja = box_collider.get()) caja->setTrigger(true);
    transform().setParent(&tocado->transform(), true);
    if (auto* aviso = engine().findObjectOfType<AvisoPsicopataDespierte>()) aviso->Activar();
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->cortar, transform().position(), volumen_clavar);
}

}  // namespace encerrado
