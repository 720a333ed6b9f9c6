#include "world/items/Objeto.h"

#include <algorithm>

#include "enemy/Psicopata.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {

struct Suelta {
    platform::vec3 offset;
    float velocidad;
};
constexpr Suelta al_lanzar{{0, -0.1f, 0}, 5.0f};
constexpr Suelta al_dejar{{0, -0.3f, 0}, 1.0f};
// Each axis of the spin of a released item, a whole number of radians a second in [-3, 3).
constexpr int giro_minimo = -3;
constexpr int giro_maximo = 3;
constexpr double espera_flotar = 0.5;

constexpr float volumen_agarrar = 1.0f;
constexpr float volumen_agua = 0.2f;
constexpr float volumen_vidrio = 0.225f;
constexpr float volumen_solido = 0.75f;

}  // namespace

void Objeto::declare(platform::ClassBuilder<Objeto>& c) {
    platform::EnumNames::declare<SonidoAlCaer>({{"Solido", SonidoAlCaer::Solido}, {"Vidrio", SonidoAlCaer::Vidrio}});
    c.inherit<Elemento>().field("sonidoAlCaer", &Objeto::sonidoAlCaer).method("flotar", &Objeto::flotar);
}

void Objeto::onCreate() {
    Elemento::onCreate();
    psicopata = engine().findObjectOfType<Psicopata>();
    cuerpo_rigido = getComponent<platform::RigidBody>();
    camara_asociada = Camara::buscar(engine());
    if (!cuerpo_rigido) platform::Log::warning(describe() + ": no rigid body on its object; it cannot fall");
    asignar_accion(Accion::Agarrar, true);
}

void Objeto::accion_general() {
    if (Cartera* cartera = Cartera::actual(); cartera && cartera->contiene_algo())
        if (Elemento* llevado = cartera->obtener_contenido()) llevado->accion_secundaria(false);
    agarrar_objeto();
}

void Objeto::agarrar_objeto() {
    // Without an inventory the hidden item would be lost.
    Cartera* cartera = Cartera::actual();
    if (!cartera) return;
    lanzado = false;
    cartera->objeto_en_mano = this;
    const platform::vec3 donde = transform().position();
    object().setActive(false);
    if (Sonidos* s = Sonidos::sonidos.get()) Reproduccion::en_punto(engine(), s->agarrar_objeto, donde, volumen_agarrar);
}

void Objeto::accion_secundaria(bool lanzar) {
    Cartera* cartera = Cartera::actual();
    if (!cartera || !cartera->contiene_objeto() || cartera->objeto_en_mano.get() != this) return;
    const Suelta& s = lanzar ? al_lanzar : al_dejar;
    platform::vec3 direccion{0};
    if (Camara* camara = camara_asociada.get())
        direccion = lanzar ? camara->transform().forward() : -camara->transform().up();
    soltar_objeto(s.offset, direccion, s.velocidad);
}

void Objeto::soltar_objeto(const platform::vec3& offset, const platform::vec3& direccion, float velocidad) {
    if (Cartera* cartera = Cartera::actual()) cartera->objeto_en_mano = nullptr;
    ObjetosEnMano::vaciar_manos();
    object().setActive(true);
    // Without a camera the item comes back where it was taken.
    if (Camara* camara = camara_asociada.get()) transform().setPosition(camara->transform().position() + offset);
    if (platform::RigidBody* cuerpo = cuerpo_rigido.get()) {
        cuerpo->setKinematic(false);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
        cuerpo->setUseGravity(true);
        cuerpo->setVelocity(direccion * velocidad);
        auto& azar = engine().random();
        const float x = static_cast<float>(azar.range(giro_minimo, giro_maximo));
        const float y = static_cast<float>(azar.range(giro_minimo, giro_maximo));
        const float z = static_cast<float>(azar.range(giro_minimo, giro_maximo));
        cuerpo->setAngularVelocity({x, y, z});
    }
    lanzado = true;
}

void Objeto::onContactBegin(const platform::Contact& contact) {
    if (!lanzado) return;
    const platform::SceneObject* tocado = contact.otherObject.get();
    if (!tocado) return;
    Sonidos* s = Sonidos::sonidos.get();
    if (tocado->compareTag("Agua")) {
        if (s) Reproduccion::en_punto(engine(), s->caida_al_agua, transform().position(), volumen_agua);
        return;
    }
    if (!tocado->compareTag("Piso") && !tocado->compareTag("Escalera")) return;
    if (silencioso) return;
    if (Psicopata* p = psicopata.get()) p->nuevo_ruido(transform(), false);
    lanzado = false;
    if (!s) return;
    const platform::vec3 donde = transform().position();
    switch (sonidoAlCaer) {
        case SonidoAlCaer::Vidrio: Reproduccion::en_punto(engine(), s->caida_botella, donde, volumen_vidrio); break;
        case SonidoAlCaer::Solido: Reproduccion::uno_al_azar(engine(), s->caida_objeto, donde, volumen_solido); break;
    }
}

void Objeto::onTriggerStay(platform::Collider& other) {
    if (!other.object().compareTag("Agua")) return;
    paso_en_agua = engine().time().physicsStepCount();
    if (cuerpo_rigido && !cuerpo_rigido->isKinematic()) callLater("flotar", espera_flotar);
    platform::vec3 p = transform().position();
    const float agua = other.object().transform().position().y;
    const float factor = std::clamp(engine().time().frameTime(), 0.0f, 1.0f);
    p.y += (agua - p.y) * factor;
    transform().setPosition(p);
}

bool Objeto::en_agua() const {
    return paso_en_agua != 0 && paso_en_agua == engine().time().physicsStepCount();
}

void Objeto::flotar() {
    if (Cartera* cartera = Cartera::actual(); cartera && cartera->objeto_en_mano.get() == this) return;
    // Taken out of the water and thrown meanwhile: it must not freeze in mid-air.
    if (!en_agua()) return;
    if (platform::RigidBody* cuerpo = cuerpo_rigido.get()) {
        cuerpo->setKinematic(true);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousSpeculative);
        cuerpo->setUseGravity(false);
    }
}

}  // namespace encerrado
