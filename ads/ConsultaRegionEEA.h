#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/WebFetcher.h"

namespace encerrado {

// Asks the outside advertising service, once per run, whether the device's
// request counts as coming from the European Economic Area or from a region
// it cannot tell; true also when the question cannot be asked or answered.
// Nothing in the game asks it: the ad wrapper sends no consent of its own.
class ConsultaRegionEEA {
public:
    // The service's configuration endpoint, an HTTPS address. Project data:
    // read from `archivo_configuracion` (its "url_configuracion") when empty.
    static inline std::string url_configuracion;
    static inline std::filesystem::path archivo_configuracion;
    static constexpr std::uintmax_t tamano_maximo_configuracion = 4096;

    static inline std::optional<bool> resultado_en_cache;
    // Who downloads the answer; none means the web client over libcurl.
    static inline std::shared_ptr<platform::WebFetcher> buscador;
    static constexpr platform::WebLimits limites{5000, 10000, 1 << 20};

    // Blocks until the answer is known, the first time.
    static bool en_eea_o_desconocida();

private:
    static std::optional<std::string> leer_direccion(std::string& problema);
};

}  // namespace encerrado
