/*
 * Takes the item through Objeto, which may empty the hands on the way, and only then shows
 * E_Pinza.
 */
#include "world/items/Pinza.h"

#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void Pinza::declare(platform::ClassBuilder<Pinza>& c) { c.inherit<Objeto>(); }

void Pinza::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::pinza.get(), "E_Pinza");
}

}  // namespace encerrado
