#include "world/player/TraduccionDeElementos.h"

namespace encerrado {

// The language manager answers here once it exists; until then no element
// has a translated name and the language is English.
const ElementoTraducido* TraduccionDeElementos::buscar(const std::string&) { return nullptr; }

std::optional<std::string> TraduccionDeElementos::nombre(const Elemento&) { return std::nullopt; }

int TraduccionDeElementos::idioma() { return 0; }

}  // namespace encerrado
