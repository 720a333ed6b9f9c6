// libFuzzer target for the save-file reader. Besides not crashing, whatever
// it accepts must write back and read again as the same record.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "flow/EscritorDatos.h"
#include "flow/LectorDatos.h"

namespace {

using encerrado::ArchivoDatos;

bool iguales(const ArchivoDatos::Datos& a, const ArchivoDatos::Datos& b) {
    const auto largo = [](const std::optional<ArchivoDatos::Texturas2D>& t) {
        return t ? static_cast<long>(t->size()) : -1L;
    };
    return a.datosInt == b.datosInt &&
           std::bit_cast<std::uint32_t>(a.datosFloat) == std::bit_cast<std::uint32_t>(b.datosFloat) &&
           a.datosString == b.datosString && a.datosArrayInt == b.datosArrayInt &&
           largo(a.datosTexture2D) == largo(b.datosTexture2D);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto datos = encerrado::LectorDatos::leer(std::span<const std::uint8_t>(data, size));
    if (!datos) return 0;
    // A record read from a stream with short names may be too large with ours.
    const auto escrito = encerrado::EscritorDatos::escribir(*datos);
    if (!escrito) return 0;
    const auto releido = encerrado::LectorDatos::leer(*escrito);
    if (!releido || !iguales(*datos, *releido)) std::abort();
    return 0;
}
