/*
 * Takes the hammer and shows its model last, because putting down a carried Objeto on the way
 * calls vaciar_manos.
 */
#include "world/items/Martillo.h"

#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void Martillo::declare(platform::ClassBuilder<Martillo>& c) { c.inherit<Objeto>(); }

void Martillo::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::martillo.get(), "E_Martillo");
}

}  // namespace encerrado
