#include "world/player/TraduccionDeElementos.h"

#include "interface/localisation/ElementoTraducido.h"
#include "interface/localisation/ManagerIdioma.h"
#include "world/player/Elemento.h"

namespace encerrado {

std::shared_ptr<const ElementoTraducido> TraduccionDeElementos::buscar(const std::string& clave) {
    ManagerIdioma* manager = ManagerIdioma::managerIdioma.get();
    return manager ? manager->ObtenerTraduccion(clave) : nullptr;
}

std::optional<std::string> TraduccionDeElementos::nombre(const Elemento& elemento) {
    if (!elemento.traduccion) return std::nullopt;
    return elemento.traduccion->traduccion();
}

int TraduccionDeElementos::idioma() { return ManagerIdioma::idiomaActual(); }

}  // namespace encerrado
