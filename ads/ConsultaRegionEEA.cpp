/*
 * Answers a yes-or-no region question from a web reply and treats each handled failure as yes. The
 * address comes from url_configuracion or else from the settings file, the reply is fetched under
 * a size limit, and RespuestaRegionEEA reads it. The answer is cached, so later calls return it
 * without fetching.
 */
#include "ads/ConsultaRegionEEA.h"

#include <vector>

#include "ads/RespuestaRegionEEA.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/services/CurlWebFetcher.h"

namespace encerrado {

// The fetch and the reader must allow the same size; changing one limit alone stops the build.
static_assert(ConsultaRegionEEA::limites.maxBytes == RespuestaRegionEEA::tamano_maximo);

std::optional<std::string> ConsultaRegionEEA::leer_direccion(std::string& problema) {
    if (!url_configuracion.empty()) return url_configuracion;
    const std::filesystem::path& archivo = archivo_configuracion;
    std::error_code ec;
    if (archivo.empty() || !std::filesystem::is_regular_file(archivo, ec)) {
        problema = "no settings file for the configuration address";
        return std::nullopt;
    }
    // The size is checked before the file is read into memory.
    const std::uintmax_t tamano = std::filesystem::file_size(archivo, ec);
    if (ec || tamano > tamano_maximo_configuracion) {
        problema = "the settings file of the configuration address is too large";
        return std::nullopt;
    }
    std::vector<std::string> errores;
    const std::optional<nlohmann::json> datos = platform::JsonFile::read(archivo, errores);
    // The order matters: indexing a const JSON object by a missing key is undefined, so contains
    // comes first.
    if (!datos || !datos->is_object() || !datos->contains("url_configuracion") ||
        !(*datos)["url_configuracion"].is_string()) {
        problema = "the settings file has no text \"url_configuracion\"";
        return std::nullopt;
    }
    return (*datos)["url_configuracion"].get<std::string>();
}

bool ConsultaRegionEEA::en_eea_o_desconocida() {
    if (resultado_en_cache) return *resultado_en_cache;
    const auto fallar = [](const std::string& por_que) {
        platform::Log::warning("region query failed: " + por_que);
        // Failures are cached too, so a failed query is not repeated on the next call.
        resultado_en_cache = true;
        return true;
    };
    std::string problema;
    const std::optional<std::string> direccion = leer_direccion(problema);
    if (!direccion) return fallar(problema);

    static platform::CurlWebFetcher cliente_por_defecto;
    // A fetcher set in buscador takes the place of the default client.
    platform::WebFetcher& cliente = buscador ? *buscador : cliente_por_defecto;
    const platform::WebResponse respuesta = cliente.fetchText(*direccion, limites);
    if (!respuesta.ok) return fallar(respuesta.error);
    const std::optional<bool> resultado = RespuestaRegionEEA::leer(respuesta.body);
    if (!resultado) return fallar("the answer is larger than allowed");
    resultado_en_cache = *resultado;
    return *resultado;
}

}  // namespace encerrado
