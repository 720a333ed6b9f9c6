/*
 * Breaks a painting once by swapping its intact picture for the broken one. The action is not
 * recomputed per frame: onFirstRun offers it and romper_cuadro withdraws it, so those two calls
 * must stay paired.
 */
#include "world/puzzles/Cuadro.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void Cuadro::declare(platform::ClassBuilder<Cuadro>& c) { c.inherit<Elemento>(); }

void Cuadro::onCreate() {
    Elemento::onCreate();
    // Returning here leaves both picture refs empty; the break then swaps nothing but still sets
    // its flag and sounds.
    if (transform().childCount() < 2) {
        platform::Log::warning(describe() + ": the painting needs its intact and broken pictures as children 0 and 1");
        return;
    }
    cuadro_intacto = &transform().child(0)->object();
    cuadro_roto = &transform().child(1)->object();
}

void Cuadro::onFirstRun() {
    Elemento::onFirstRun();
    // The broken picture is hidden at the start so that the two are not shown together.
    if (platform::SceneObject* roto = cuadro_roto.get()) roto->setActive(false);
    asignar_accion(Accion::Romper, true);
}

void Cuadro::accion_general() {
    // Broken once: the press cannot reach it again (it offers nothing), but a
    // call must not sound the break twice either.
    if (ya_esta_roto) return;
    romper_cuadro();
}

void Cuadro::romper_cuadro() {
    if (platform::SceneObject* intacto = cuadro_intacto.get()) intacto->setActive(false);
    if (platform::SceneObject* roto = cuadro_roto.get()) roto->setActive(true);
    // Nothing sets the action again afterwards, so this withdrawal lasts.
    asignar_accion(Accion::SinAccion, true);
    ya_esta_roto = true;
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->romper_pintura, transform().position(), volumen_romper);
}

}  // namespace encerrado
