/*
 * Opens a drawer, small door or passage once and releases what lies inside. At the first run the
 * handle takes the action and the element on its first child loses its own, so the content cannot
 * be taken through closed furniture. Opening reverses this: the content gets the action, the
 * handle gives it up, and tipo picks the sound.
 */
#include "world/puzzles/Tirador.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

namespace {
constexpr float volumen_cajon = 0.5f;
constexpr float volumen_puerta_pequena = 0.4f;
constexpr float volumen_mueble = 0.15f;
}  // namespace

void Tirador::declare(platform::ClassBuilder<Tirador>& c) {
    platform::EnumNames::declare<Tipo>(
        {{"Cajon", Tipo::Cajon}, {"Puerta", Tipo::Puerta}, {"Pasadiso", Tipo::Pasadiso}, {"Otro", Tipo::Otro}});
    c.inherit<Elemento>().field("tipo", &Tirador::tipo);
}

void Tirador::onCreate() {
    Elemento::onCreate();
    animador = getComponentInParent<platform::Animator>();
    if (!animador) platform::Log::warning(describe() + ": no animator on the handle or above it; it will not move");
}

void Tirador::onFirstRun() {
    Elemento::onFirstRun();
    asignar_accion(Accion::Agarrar, true);
    // An empty handle is valid: contenido stays null and abrir skips it.
    if (transform().childCount() == 0) return;
    // Only child 0 is looked at, so the order of the children in the scene decides which element
    // is locked in.
    if (auto* e = transform().child(0)->object().getComponent<Elemento>()) {
        contenido = e;
        e->asignar_accion(Accion::SinAccion, true);
    }
}

void Tirador::accion_general() {
    // Nothing sets abierto back to false, so the handle works once.
    if (!abierto) abrir();
}

void Tirador::abrir() {
    if (Elemento* e = contenido.get()) e->asignar_accion(Accion::Agarrar, true);
    if (platform::Animator* a = animador.get()) a->play("Abrir");
    abierto = true;
    asignar_accion(Accion::SinAccion, true);
    Sonidos* s = Sonidos::sonidos.get();
    // The sound comes last, so leaving here loses nothing but the sound.
    if (!s) return;
    const platform::vec3 donde = transform().position();
    switch (tipo) {
        case Tipo::Cajon: Reproduccion::en_punto(engine(), s->abrir_cajon, donde, volumen_cajon); break;
        case Tipo::Puerta:
            Reproduccion::uno_al_azar(engine(), s->abrir_puerta_pequeña, donde, volumen_puerta_pequena);
            break;
        case Tipo::Pasadiso: Reproduccion::en_punto(engine(), s->arrastrar_mueble, donde, volumen_mueble); break;
        case Tipo::Otro: break;
    }
}

}  // namespace encerrado
