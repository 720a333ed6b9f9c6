#include "world/player/TraduccionDeElementos.h"

#include "interface/localisation/ManagerIdioma.h"

namespace encerrado {

std::shared_ptr<const ElementoTraducido> TraduccionDeElementos::buscar(const std::string& clave) {
    ManagerIdioma* manager = ManagerIdioma::managerIdioma.get();
    return manager ? manager->ObtenerTraduccion(clave) : nullptr;
}

}  // namespace encerrado
