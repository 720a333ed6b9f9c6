#pragma once

#include <optional>
#include <string>

namespace encerrado {

class Elemento;
class ElementoTraducido;

// Where the player's classes meet the language manager: an element's
// translated-name record, the name it gives in the language in force, and
// that language. Without a manager: English and no record.
class TraduccionDeElementos {
public:
    static const ElementoTraducido* buscar(const std::string& clave);
    // The element's name now; none when it has no record.
    static std::optional<std::string> nombre(const Elemento& elemento);
    // 0 English, 1 Spanish.
    static int idioma();
};

}  // namespace encerrado
