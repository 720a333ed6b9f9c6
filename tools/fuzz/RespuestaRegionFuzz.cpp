// libFuzzer target for the reader of the region query's answer. Besides not
// crashing: a document within the cap always gets an answer, false only when
// the marker is there, and the same text with more after the marker's value
// is read the same way.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ads/RespuestaRegionEEA.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using encerrado::RespuestaRegionEEA;
    const std::string_view documento(reinterpret_cast<const char*>(data), size);
    const auto respuesta = RespuestaRegionEEA::leer(documento);
    if (size <= RespuestaRegionEEA::tamano_maximo && !respuesta) std::abort();
    if (respuesta && !*respuesta && documento.find(RespuestaRegionEEA::marca) == std::string_view::npos) std::abort();
    if (respuesta && !*respuesta) {
        const auto otra = RespuestaRegionEEA::leer(std::string(documento) + "}");
        if (!otra || *otra) std::abort();
    }
    return 0;
}
