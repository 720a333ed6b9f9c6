/*
 * Puts out a heater's flame when it is hit with the hammer. onCreate looks up the emitter and the
 * lit part among the children, onFrame offers the action while a Martillo is carried, and
 * accion_general acts on whichever of the two was found.
 */
#include "world/puzzles/Calefon.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleEmitter.h"
#include "world/items/Martillo.h"
#include "world/player/Cartera.h"

namespace encerrado {

void Calefon::declare(platform::ClassBuilder<Calefon>& c) { c.inherit<Elemento>(); }

void Calefon::onCreate() {
    Elemento::onCreate();
    // Both children are dereferenced below, so the count comes first. On the early return both
    // refs stay empty and accion_general's null checks skip them.
    if (transform().childCount() < 2) {
        platform::Log::warning(describe() + ": the heater needs its flame and its lit part as children 0 and 1");
        return;
    }
    particulas = transform().child(0)->object().getComponent<platform::ParticleEmitter>();
    parte_encendida = &transform().child(1)->object();
    if (!particulas) platform::Log::warning(describe() + ": no particle emitter on child 0; there is no flame to put out");
}

void Calefon::onFrame() {
    asignar_accion((Cartera::actual() && Cartera::actual()->contiene<Martillo>()) ? Accion::Romper : Accion::SinAccion, true);
}

void Calefon::accion_general() {
    // Stopped, not cleared: the flame's last particles live out their time.
    if (platform::ParticleEmitter* p = particulas.get()) p->stop();
    if (platform::SceneObject* encendida = parte_encendida.get()) encendida->setActive(false);
}

}  // namespace encerrado
