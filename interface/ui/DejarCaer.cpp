/*
 * Passes a press to the controller's soltar_objeto(), and ignores it while there is no controller.
 */
#include "interface/ui/DejarCaer.h"

#include "world/player/Controlador.h"

namespace encerrado {

void DejarCaer::onPointerDown(const platform::PointerEvent&) {
    if (Controlador* controlador = Controlador::controlador.get()) controlador->soltar_objeto();
}

}  // namespace encerrado
