/*
 * Runs the blowpipe, which exists twice: the one lying in the world, which can be taken once its
 * mirror is broken, and the one in the hands, found through ObjetosEnMano. Taking the first
 * activates the second and makes it the weapon in Cartera. A dart is then attached by
 * asignar_dardo and released by disparar.
 */
#include "world/items/Bambu.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/items/Dardo.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/Espejo.h"

namespace encerrado {

void Bambu::declare(platform::ClassBuilder<Bambu>& c) {
    c.inherit<Arma>().field("fuerza", &Bambu::fuerza).field("espejo", &Bambu::espejo);
}

Bambu* Bambu::en_mano() {
    platform::SceneObject* modelo = ObjetosEnMano::bambu.get();
    return modelo ? modelo->getComponent<Bambu>() : nullptr;
}

void Bambu::onCreate() {
    Objeto::onCreate();
    if (!espejo) platform::Log::warning(describe() + ": no mirror set; the blowpipe can never be taken");
}

void Bambu::onFrame() {
    const Espejo* e = espejo.get();
    // Checked every frame, so the action appears as soon as the mirror breaks; without a mirror it
    // never does.
    asignar_accion(e && e->ya_esta_roto ? Accion::Agarrar : Accion::SinAccion, true);
}

void Bambu::accion_general() {
    const Espejo* e = espejo.get();
    if (!e || !e->ya_esta_roto) return;
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::bambu.get(), "E_Bambu");
    if (Cartera* cartera = Cartera::actual()) cartera->arma_en_mano = en_mano();
}

void Bambu::accion_secundaria(bool lanzar) {
    Objeto::accion_secundaria(lanzar);
    // The weapon in the hands is the in-hand blowpipe, not this one.
    Cartera* cartera = Cartera::actual();
    // Clears the slot only if it holds a Bambu, so another weapon stays in hand.
    if (cartera && dynamic_cast<Bambu*>(cartera->arma_en_mano.get())) cartera->arma_en_mano = nullptr;
}

void Bambu::asignar_dardo(Dardo* dardo) {
    if (!dardo) return;
    dardo_cargado = dardo;
    dardo->transform().setParent(&transform(), true);
    cargada = true;
}

void Bambu::disparar() {
    if (!cargada) return;
    Dardo* dardo = dardo_cargado.get();
    // Cleared before the dart is checked, so a lost dart cannot leave the weapon loaded.
    cargada = false;
    // A dart destroyed while loaded leaves nothing to fire.
    if (!dardo) return;
    platform::Transform& t = dardo->transform();
    t.setPosition(transform().transformPoint(salida_dardo));
    t.setRotation(transform().rotation());
    // The dart is placed at the muzzle first, then activated before it is launched.
    dardo->object().setActive(true);
    dardo->salir_disparado(transform().forward() * fuerza);
    t.setParent(nullptr, true);
    dardo_cargado = nullptr;
    tiempoActualEnElUltimoDisparo = static_cast<float>(engine().time().now());
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->lanzar_dardo, transform().position(), volumen_disparo);
}

}  // namespace encerrado
