/*
 * Taking the blue key runs the common item take, then shows its own model in the hands.
 */
#include "world/items/LlaveAzul.h"

#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void LlaveAzul::declare(platform::ClassBuilder<LlaveAzul>& c) { c.inherit<Objeto>(); }

void LlaveAzul::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::llaveAzul.get(), "E_Llave");
}

}  // namespace encerrado
