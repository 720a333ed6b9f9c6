/*
 * Moves its object under `padre` and gives it a fixed local pose, all within onCreate.
 */
#include "interface/effects/Guardado.h"

#include "platform/core/Log.h"

namespace encerrado {

void Guardado::declare(platform::ClassBuilder<Guardado>& c) {
    c.field("padre", &Guardado::padre)
        .field("posicion_local", &Guardado::posicion_local)
        .field("rotacion_local", &Guardado::rotacion_local);
}

void Guardado::onCreate() {
    if (!transform().setParent(padre.get(), true))
        platform::Log::warning(describe() + ": its parent lies below it; it stays where it is in the hierarchy");
    // Set after the parent, since a local pose counts from the parent then in place. It is applied
    // even when the new parent was refused.
    transform().setLocalPosition(posicion_local);
    transform().setLocalEulerAngles(rotacion_local);
}

}  // namespace encerrado
