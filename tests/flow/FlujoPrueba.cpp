/*
 * Appends the pieces of a stream to one growing byte buffer. The other methods go through b() or
 * write straight to the buffer, and each returns the same object, so a stream is written as one
 * chain in file order.
 */
#include "tests/flow/FlujoPrueba.h"

#include <bit>

namespace pruebas_flow {

FlujoPrueba& FlujoPrueba::b(std::initializer_list<std::uint8_t> valores) {
    bytes_.insert(bytes_.end(), valores);
    return *this;
}

FlujoPrueba& FlujoPrueba::i32(std::int32_t valor) {
    const auto u = static_cast<std::uint32_t>(valor);
    return b({static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
              static_cast<std::uint8_t>(u >> 24)});
}

FlujoPrueba& FlujoPrueba::f32(float valor) { return i32(std::bit_cast<std::int32_t>(valor)); }

FlujoPrueba& FlujoPrueba::lps(std::string_view texto) {
    auto n = static_cast<std::uint32_t>(texto.size());
    // Seven low bits at a time, bit 7 set while more follow: 300 gives 0xAC 0x02.
    for (; n >= 0x80; n >>= 7) bytes_.push_back(static_cast<std::uint8_t>(n | 0x80));
    bytes_.push_back(static_cast<std::uint8_t>(n));
    bytes_.insert(bytes_.end(), texto.begin(), texto.end());
    return *this;
}

FlujoPrueba& FlujoPrueba::cabecera(std::int32_t idRaiz) { return b({0x00}).i32(idRaiz).i32(-1).i32(1).i32(0); }

FlujoPrueba& FlujoPrueba::biblioteca(std::int32_t id, std::string_view nombre) {
    return b({0x0C}).i32(id).lps(nombre);
}

}  // namespace pruebas_flow
