#include "world/items/LlaveRoja.h"

#include "world/player/ObjetosEnMano.h"

namespace encerrado {

void LlaveRoja::declare(platform::ClassBuilder<LlaveRoja>& c) { c.inherit<Objeto>(); }

void LlaveRoja::accion_general() {
    Objeto::accion_general();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::llaveRoja.get(), "E_Llave");
}

}  // namespace encerrado
