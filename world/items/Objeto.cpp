/*
 * Moves a carriable item between the scene and the player's inventory slot. Taking puts down what
 * is carried, records this item in Cartera and switches its object off; releasing clears the slot,
 * picks a spot near the camera, switches the object on and gives its body a velocity and a spin.
 * The flag lanzado links release to landing: the first floor or stairs contact of an item that is
 * not silent uses it up to report one noise. Water is tracked by physics step, so the delayed
 * flotar can tell whether the item is still in it.
 */
#include "world/items/Objeto.h"

#include <algorithm>

#include "enemy/Psicopata.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Camara.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {

// How a release starts: a shift from the camera in world axes, and a speed along the chosen
// direction.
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
// Room left between a released item and the player's capsule or a wall.
constexpr float holgura_suelta = 0.05f;

constexpr float volumen_agarrar = 1.0f;
constexpr float volumen_agua = 0.2f;
constexpr float volumen_vidrio = 0.225f;
constexpr float volumen_solido = 0.75f;

}  // namespace

// flotar is registered here because onTriggerStay schedules it by its name.
void Objeto::declare(platform::ClassBuilder<Objeto>& c) {
    platform::EnumNames::declare<SonidoAlCaer>({{"Solido", SonidoAlCaer::Solido}, {"Vidrio", SonidoAlCaer::Vidrio}});
    c.inherit<Elemento>().field("sonidoAlCaer", &Objeto::sonidoAlCaer).method("flotar", &Objeto::flotar);
}

void Objeto::onCreate() {
    Elemento::onCreate();
    psicopata = engine().findObjectOfType<Psicopata>();
    cuerpo_rigido = getComponent<platform::RigidBody>();
    camara_asociada = Camara::buscar(engine());
    // An in-hand model's item never falls.
    if (!cuerpo_rigido && !getComponentInParent<ObjetosEnMano>())
        platform::Log::warning(describe() + ": no rigid body on its object; it cannot fall");
    asignar_accion(Accion::Agarrar, true);
}

// What is carried goes first: an Objeto obeys accion_secundaria only while it is still in
// objeto_en_mano, and agarrar_objeto overwrites that slot.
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
    // Without a camera this stays zero, so the release speed is 0 whatever s.velocidad holds.
    platform::vec3 direccion{0};
    if (Camara* camara = camara_asociada.get())
        direccion = lanzar ? camara->transform().forward() : -camara->transform().up();
    soltar_objeto(s.offset, direccion, s.velocidad);
}

void Objeto::soltar_objeto(const platform::vec3& offset, const platform::vec3& direccion, float velocidad) {
    if (Cartera* cartera = Cartera::actual()) cartera->objeto_en_mano = nullptr;
    ObjetosEnMano::vaciar_manos();
    platform::vec3 velocidad_inicial = direccion * velocidad;
    // Without a camera the item comes back where it was taken. The spot is
    // chosen while the item is still out of the physics world.
    if (Camara* camara = camara_asociada.get()) {
        // Filled in by punto_de_suelta and then used to cut the speed: with velocity (3, 0, -4)
        // and fuera (0, 0, 1) the dot product is -4 and (3, 0, 0) remains. A zero fuera changes
        // nothing.
        platform::vec3 fuera{0};
        transform().setPosition(punto_de_suelta(*camara, offset, fuera));
        // Moved out of the player, it does not fly back into him.
        velocidad_inicial -= fuera * std::min(0.0f, glm::dot(velocidad_inicial, fuera));
    }
    object().setActive(true);
    if (platform::RigidBody* cuerpo = cuerpo_rigido.get()) {
        // Undoes flotar, which may have left the body kinematic and weightless before the item was
        // taken.
        cuerpo->setKinematic(false);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
        cuerpo->setUseGravity(true);
        cuerpo->setVelocity(velocidad_inicial);
        auto& azar = engine().random();
        const float x = static_cast<float>(azar.range(giro_minimo, giro_maximo));
        const float y = static_cast<float>(azar.range(giro_minimo, giro_maximo));
        const float z = static_cast<float>(azar.range(giro_minimo, giro_maximo));
        cuerpo->setAngularVelocity({x, y, z});
    }
    lanzado = true;
}

// Keeps the wanted spot unless a sphere of the item's size there comes too near the player's
// capsule; only then are four level directions tried. Without an active capsule or a physics world
// the wanted spot stands.
platform::vec3 Objeto::punto_de_suelta(const Camara& camara, const platform::vec3& offset, platform::vec3& fuera) const {
    fuera = platform::vec3(0);
    const platform::Transform& ojos = camara.transform();
    const platform::vec3 punto = ojos.position() + offset;
    const auto* capsula = camara.getComponentInParent<platform::CapsuleCollider>();
    platform::PhysicsWorld* fisica = platform::PhysicsWorld::of(engine());
    if (!capsula || !capsula->isActiveAndEnabled() || !fisica) return punto;

    // The player's capsule stands upright: its axis runs between the centres of its caps.
    const platform::vec3 centro = capsula->worldCenter();
    const float radio_capsula = capsula->worldRadius();
    // Half the distance between the cap centres: height 1.8 and radius 0.3 give 0.9 - 0.3 = 0.6.
    // The floor of 0 keeps the clamp bounds below in order for a capsule shorter than its two
    // caps.
    const float medio_eje = std::max(0.0f, capsula->worldHeight() * 0.5f - radio_capsula);
    const float r = radio();
    platform::vec3 eje = centro;
    // The axis point nearest to the spot: with the centre at height 1 and medio_eje 0.6, a spot at
    // 1.7 is measured from 1.6.
    eje.y = std::clamp(punto.y, centro.y - medio_eje, centro.y + medio_eje);
    // Radii of 0.3 and 0.2 need 0.55 between the centres.
    const float libre = radio_capsula + r + holgura_suelta;
    if (glm::distance(punto, eje) >= libre) return punto;

    // In front of the camera, turned level; straight up or down, the way the player faces.
    auto nivelada = [](platform::vec3 v) {
        v.y = 0;
        return v;
    };
    platform::vec3 adelante = nivelada(ojos.forward());
    if (glm::length(adelante) < 1e-3f) adelante = nivelada(capsula->transform().forward());
    if (glm::length(adelante) < 1e-3f) return punto;
    adelante = glm::normalize(adelante);

    // From the axis outwards, ahead first, then to either side, then behind;
    // blocked every way, as far as there is room ahead.
    const platform::vec3 desde{centro.x, punto.y, centro.z};
    const platform::vec3 lado{adelante.z, 0, -adelante.x};
    const std::uint32_t capas = fisica->layerMatrix().maskFor(object().layer());
    const platform::SceneObject* jugador = &capsula->object();
    float mejor = -1;
    platform::vec3 mejor_direccion = adelante;
    for (const platform::vec3& direccion : {adelante, lado, -lado, -adelante}) {
        platform::RaycastHit golpe;
        // A height of 2 * r leaves the swept capsule no straight part, so it is a sphere of the
        // item's radius. The first direction with no hit over the whole length wins.
        if (!fisica->capsuleCast(desde, r, 2 * r, direccion, libre, capas, jugador, golpe)) {
            fuera = direccion;
            return desde + direccion * libre;
        }
        // Strictly greater, so ties keep the earlier direction: hits at 0.2, 0.4, 0.4 and 0.1
        // choose lado.
        if (golpe.distance > mejor) {
            mejor = golpe.distance;
            mejor_direccion = direccion;
        }
    }
    fuera = mejor_direccion;
    // Stops short of the obstacle: room of 0.3 gives 0.25, while 0.02 gives 0 instead of a step
    // backwards.
    return desde + mejor_direccion * std::max(0.0f, mejor - holgura_suelta);
}

// Takes the farthest reach of the colliders that are not triggers, each one's centre distance plus
// its own radius: a sphere of 0.2 centred 0.1 from the origin gives 0.3.
float Objeto::radio() const {
    float r = 0;
    for (const platform::Collider* c : object().getComponentsInChildren<platform::Collider>(true)) {
        if (c->isTrigger()) continue;
        const platform::ColliderDebugShape forma = c->debugShape();
        float propio = 0;
        switch (forma.kind) {
            case platform::ShapeKind::Sphere: propio = forma.size.x; break;
            case platform::ShapeKind::Capsule: propio = std::max(forma.size.x, forma.size.y * 0.5f); break;
            // Half the diagonal reaches the corners however the box is turned: 0.2 by 0.3 by 0.6
            // gives 0.7 / 2 = 0.35.
            case platform::ShapeKind::Box: propio = glm::length(forma.size) * 0.5f; break;
            // A mesh's bounds need not be centred on its frame: their whole diagonal.
            case platform::ShapeKind::Mesh:
            case platform::ShapeKind::ConvexMesh: propio = glm::length(forma.size); break;
        }
        r = std::max(r, glm::distance(c->worldCenter(), transform().position()) + propio);
    }
    // With no solid collider r is still 0; the minimum keeps the sweep in punto_de_suelta from
    // having no size.
    return std::max(r, 0.01f);
}

void Objeto::onContactBegin(const platform::Contact& contact) {
    if (!lanzado) return;
    const platform::SceneObject* tocado = contact.otherObject.get();
    if (!tocado) return;
    Sonidos* s = Sonidos::sonidos.get();
    if (tocado->compareTag("Agua")) {
        if (s) Reproduccion::en_punto(engine(), s->caida_al_agua, transform().position(), volumen_agua);
        // lanzado stays set, so an item that hit water still makes its noise if it reaches a
        // floor.
        return;
    }
    if (!tocado->compareTag("Piso") && !tocado->compareTag("Escalera")) return;
    if (silencioso) return;
    // Comes before the check for Sonidos, so Psicopata gets the noise even when no sound can be
    // played.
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
    // Scheduled only while the body is dynamic; once flotar has made it kinematic, no further
    // calls are added.
    if (cuerpo_rigido && !cuerpo_rigido->isKinematic()) callLater("flotar", espera_flotar);
    platform::vec3 p = transform().position();
    const float agua = other.object().transform().position().y;
    // The share of the remaining height covered in this call: 1 metre below the water's height, a
    // frame of 0.02 s lifts the item 0.02 m. The limit of 1 keeps a long frame from overshooting.
    const float factor = std::clamp(engine().time().frameTime(), 0.0f, 1.0f);
    p.y += (agua - p.y) * factor;
    transform().setPosition(p);
}

// A stored step of 0 means never in water, so it must not match a step count of 0.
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
