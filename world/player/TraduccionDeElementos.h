#pragma once

#include <memory>
#include <string>

namespace encerrado {

class ElementoTraducido;

// How an element finds its translated-name record: through the language
// manager when there is one, else none (English, no record).
class TraduccionDeElementos {
public:
    static std::shared_ptr<const ElementoTraducido> buscar(const std::string& clave);
};

}  // namespace encerrado
