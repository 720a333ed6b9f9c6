/*
 * Taking the paper shows it in the hands.
 */
#include "world/items/Codigo.h"

#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void Codigo::declare(platform::ClassBuilder<Codigo>& c) { c.inherit<Objeto>(); }

void Codigo::onFirstRun() {
    Objeto::onFirstRun();
    // Set after the base first run, so nothing done there can overwrite it.
    silencioso = true;
}

void Codigo::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::codigo.get(), "E_Codigo");
}

}  // namespace encerrado
