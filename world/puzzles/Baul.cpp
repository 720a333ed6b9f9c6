#include "world/puzzles/Baul.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/player/Reproduccion.h"
#include "world/player/Sonidos.h"
#include "world/puzzles/ObjetoLlevado.h"

namespace encerrado {

void Baul::declare(platform::ClassBuilder<Baul>& c) { c.inherit<Elemento>(); }

void Baul::onCreate() {
    Elemento::onCreate();
    animador = getComponentInParent<platform::Animator>();
    if (!animador || !animador->hasState("Abrir"))
        platform::Log::warning(describe() + ": no animator with \"Abrir\" on the chest or above it; its lid will not move");
}

void Baul::onFrame() {
    asignar_accion(ObjetoLlevado::es("llave_oxidada") ? Accion::Agarrar : Accion::SinAccion, true);
}

void Baul::accion_general() {
    if (platform::Animator* a = animador.get()) a->play("Abrir");
    if (Sonidos* s = Sonidos::sonidos.get())
        Reproduccion::en_punto(engine(), s->baul_abrir, transform().position(), volumen_abrir);
    abierto = true;
}

}  // namespace encerrado
