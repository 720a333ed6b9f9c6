/*
 * Taking this key runs the common item take, then shows its own model with the state name
 * "E_Llave".
 */
#include "world/items/LlaveOxidada.h"

#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void LlaveOxidada::declare(platform::ClassBuilder<LlaveOxidada>& c) { c.inherit<Objeto>(); }

void LlaveOxidada::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::llaveOxidada.get(), "E_Llave");
}

}  // namespace encerrado
