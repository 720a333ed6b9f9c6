/*
 * Holds the body still until a recent shot is seen, frees it for a few seconds and then judges how
 * far it moved. onFrame compares the clock with the shot time read from the Bambu component and
 * has liberar started, one run at a time. liberar either sets derribado, after which onFrame
 * publishes Agarrar and stops watching for shots, or holds the body again.
 */
#include "world/items/Soplete.h"

#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "world/items/Bambu.h"
#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void Soplete::declare(platform::ClassBuilder<Soplete>& c) { c.inherit<Objeto>(); }

void Soplete::onCreate() {
    Objeto::onCreate();
    cuerpo_soplete = getComponent<platform::RigidBody>();
}

void Soplete::onFirstRun() {
    Objeto::onFirstRun();
    posicion_inicial = transform().position();
    sujetar();
    bambu = nullptr;
    if (platform::SceneObject* modelo = ObjetosEnMano::bambu.get())
        for (auto& c : modelo->components())
            if (c->componentClass() && c->componentClass()->name() == "Bambu" && !c->isDestroyed()) {
                bambu = c.get();
                break;
            }
}

void Soplete::sujetar() {
    if (platform::RigidBody* cuerpo = cuerpo_soplete.get()) {
        cuerpo->setKinematic(true);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousSpeculative);
    }
}

double Soplete::ultimo_disparo() const {
    if (const auto* b = dynamic_cast<const Bambu*>(bambu.get()))
        return static_cast<double>(b->tiempoActualEnElUltimoDisparo);
    return 0;
}

void Soplete::onFrame() {
    if (derribado) {
        asignar_accion(Accion::Agarrar, true);
        return;
    }
    asignar_accion(Accion::SinAccion, true);
    const double disparo = ultimo_disparo();
    // The test for 0 keeps the first second of play from passing as a shot. The window is shorter
    // than the release, so one shot does not start a second release.
    if (disparo > 0 && engine().time().now() - disparo < ventana_disparo) empezar_liberacion();
}

void Soplete::onDisable() {
    Objeto::onDisable();
    // The routine ends with the object: no release runs any more.
    rutina_liberar = {};
}

void Soplete::empezar_liberacion() {
    if (rutina_liberar) return;
    rutina_liberar = startRoutine(liberar(), "RutinaLiberar");
}

platform::Routine Soplete::liberar() {
    // Gravity stays as the scene set it on the body.
    if (platform::RigidBody* cuerpo = cuerpo_soplete.get()) {
        cuerpo->setKinematic(false);
        cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
    }
    co_await platform::Seconds{espera_liberado};
    // The starting position stays the same across releases, so pushes add up: 0.6 m after one shot
    // and 0.6 m the same way after the next make 1.2, which counts as knocked down.
    if (glm::distance(transform().position(), posicion_inicial) > distancia_derribo) {
        derribado = true;
    } else {
        derribado = false;
        sujetar();
    }
    // Lets empezar_liberacion start another release on a later shot.
    rutina_liberar = {};
}

void Soplete::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete.get(), "E_Soplete");
}

void Soplete::accion_secundaria(bool lanzar) { Objeto::accion_secundaria(lanzar); }

}  // namespace encerrado
