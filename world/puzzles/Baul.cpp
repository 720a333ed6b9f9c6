/*
 * Offers the opening action while the wallet holds the corroded key, and on use plays the lid and
 * its sound and marks the chest open.
 */
#include "world/puzzles/Baul.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/items/LlaveOxidada.h"
#include "world/player/Cartera.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"

namespace encerrado {

void Baul::declare(platform::ClassBuilder<Baul>& c) { c.inherit<Elemento>(); }

void Baul::onCreate() {
    Elemento::onCreate();
    animador = getComponentInParent<platform::Animator>();
    if (!animador || !animador->hasState("Abrir"))
        platform::Log::warning(describe() + ": no animator with \"Abrir\" on the chest or above it; its lid will not move");
}

void Baul::onFrame() {
    // Checked again each frame, so the action goes away as soon as the key is no longer carried.
    asignar_accion((Cartera::actual() && Cartera::actual()->contiene<LlaveOxidada>()) ? Accion::Agarrar : Accion::SinAccion, true);
}

void Baul::accion_general() {
    if (platform::Animator* a = animador.get()) a->play("Abrir");
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->baul_abrir, transform().position(), volumen_abrir);
    // Set even when the animator or the sound bank is missing, so the chest still counts as open.
    abierto = true;
}

}  // namespace encerrado
