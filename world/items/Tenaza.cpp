/*
 * Shows the pincers only after the base take, since releasing a carried Objeto there calls
 * vaciar_manos.
 */
#include "world/items/Tenaza.h"

#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void Tenaza::declare(platform::ClassBuilder<Tenaza>& c) { c.inherit<Objeto>(); }

void Tenaza::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::tenaza.get(), "E_Tenaza");
}

}  // namespace encerrado
