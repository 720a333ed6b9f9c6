/*
 * Moves its object to the target's position and turns it toward the target's rotation in the late
 * frame step, each part under its own switch.
 */
#include "interface/effects/Copiar.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace encerrado {

namespace math = platform::math;

void Copiar::declare(platform::ClassBuilder<Copiar>& c) {
    c.field("objetivo", &Copiar::objetivo)
        .field("copiar_posicion", &Copiar::copiar_posicion)
        .field("copiar_rotacion", &Copiar::copiar_rotacion)
        .field("suavidad_rotacion", &Copiar::suavidad_rotacion);
}

// Only warns: the target is tested again every frame, so one assigned later is followed.
void Copiar::onCreate() {
    if (!objetivo) platform::Log::warning(describe() + ": no target; it follows nothing");
}

void Copiar::onFirstRun() { transform().setParent(nullptr, true); }

void Copiar::onLateFrame() {
    // A target destroyed meanwhile leaves the object where it is.
    if (!objetivo) return;
    if (copiar_posicion) transform().setPosition(objetivo->position());
    if (copiar_rotacion) {
        // At a smoothness of 10, a 0.02 s frame covers 0.2 of the remaining turn; from 0.1 s on,
        // all of it.
        const float t = math::clamp01(suavidad_rotacion * engine().time().frameTime());
        transform().setRotation(math::slerp(transform().rotation(), objetivo->rotation(), t));
    }
}

}  // namespace encerrado
