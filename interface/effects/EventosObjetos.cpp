/*
 * Deactivates an object from its list when called with that object's index. The change goes one
 * way, as nothing here activates an object again.
 */
#include "interface/effects/EventosObjetos.h"

namespace encerrado {

void EventosObjetos::declare(platform::ClassBuilder<EventosObjetos>& c) {
    c.field("objetos", &EventosObjetos::objetos).method("desactivar_objeto", &EventosObjetos::desactivar_objeto);
}

void EventosObjetos::desactivar_objeto(int indice) {
    if (indice < 0 || static_cast<size_t>(indice) >= objetos.size()) return;
    if (auto& objeto = objetos[static_cast<size_t>(indice)]) objeto->setActive(false);
}

}  // namespace encerrado
