/*
 * Calls accion_secundaria(true) directly on what the current Cartera holds; a press with nothing
 * carried has no effect.
 */
#include "interface/ui/Soltar.h"

#include "world/player/Cartera.h"

namespace encerrado {

void Soltar::onPointerDown(const platform::PointerEvent&) {
    const Cartera* cartera = Cartera::actual();
    if (!cartera || !cartera->contiene_algo()) return;
    if (Elemento* contenido = cartera->obtener_contenido()) contenido->accion_secundaria(true);
}

}  // namespace encerrado
