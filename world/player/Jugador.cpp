#include "world/player/Jugador.h"

#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"

namespace encerrado {

void Jugador::declare(platform::ClassBuilder<Jugador>& c) { c.method("movimiento_estado", &Jugador::movimiento_estado); }

void Jugador::onCreate() {
    controlador_fp = getComponent<platform::FirstPersonController>();
    camara_fp = getComponent<platform::FirstPersonLook>();
}

void Jugador::movimiento_estado(bool activo) {
    if (controlador_fp) controlador_fp->setEnabled(activo);
    if (camara_fp) camara_fp->setEnabled(activo);
}

}  // namespace encerrado
