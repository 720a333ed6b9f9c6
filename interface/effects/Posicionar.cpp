/*
 * Copies a target's world pose onto its object, once per call of Copiar; later movement of the
 * target is not followed. Both flags start out false, and then a call changes nothing.
 */
#include "interface/effects/Posicionar.h"

#include "platform/core/Log.h"

namespace encerrado {

void Posicionar::declare(platform::ClassBuilder<Posicionar>& c) {
    c.field("objetivo", &Posicionar::objetivo)
        .field("copiarPosicion", &Posicionar::copiarPosicion)
        .field("copiarRotacion", &Posicionar::copiarRotacion)
        .method("Copiar", &Posicionar::Copiar);
}

void Posicionar::onCreate() {
    if (!objetivo) platform::Log::warning(describe() + ": no target; snapping does nothing");
}

void Posicionar::Copiar() {
    if (!objetivo) return;
    if (copiarPosicion) transform().setPosition(objetivo->position());
    if (copiarRotacion) transform().setRotation(objetivo->rotation());
}

}  // namespace encerrado
