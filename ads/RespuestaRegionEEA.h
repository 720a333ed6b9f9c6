#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace encerrado {

// Reads the answer of the advertising service's configuration endpoint:
// whether the request counts as coming from the European Economic Area or
// from a region the service cannot tell.
class RespuestaRegionEEA {
public:
    // The key, its closing quote and the colon.
    static constexpr std::string_view marca = "is_request_in_eea_or_unknown\":";
    // Larger answers are not read at all.
    static constexpr std::size_t tamano_maximo = 1 << 20;

    // False only when the marker is followed, after white space, by "false";
    // none when the document is larger than tamano_maximo.
    static std::optional<bool> leer(std::string_view documento);
};

}  // namespace encerrado
