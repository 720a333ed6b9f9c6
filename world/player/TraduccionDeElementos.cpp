#include "world/player/TraduccionDeElementos.h"

namespace encerrado {

// The language manager answers here once it exists; until then no element
// has a translated name.
const ElementoTraducido* TraduccionDeElementos::buscar(const std::string&) { return nullptr; }

}  // namespace encerrado
