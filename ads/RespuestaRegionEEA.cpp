/*
 * Looks for one marker in the raw text and judges the characters after it, without parsing the
 * document.
 */
#include "ads/RespuestaRegionEEA.h"

namespace encerrado {

std::optional<bool> RespuestaRegionEEA::leer(std::string_view documento) {
    if (documento.size() > tamano_maximo) return std::nullopt;
    const std::size_t p = documento.find(marca);
    if (p == std::string_view::npos) return true;
    const std::size_t resto = p + marca.size();
    if (resto >= documento.size()) return true;
    std::string_view valor = documento.substr(resto);
    const std::size_t inicio = valor.find_first_not_of(" \t\n\r\v\f");
    if (inicio == std::string_view::npos) return true;
    // A prefix test: "false}" and "false," give false, while "true", "0" or "False" give true.
    return !valor.substr(inicio).starts_with("false");
}

}  // namespace encerrado
