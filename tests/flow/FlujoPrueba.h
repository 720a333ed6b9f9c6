#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace pruebas_flow {

// Builds streams by hand for the reader's tests: streams that other writers
// could produce, and broken ones.
class FlujoPrueba {
public:
    FlujoPrueba& b(std::initializer_list<std::uint8_t> valores);
    FlujoPrueba& i32(std::int32_t valor);
    FlujoPrueba& f32(float valor);
    // Length in 7-bit groups, then the bytes.
    FlujoPrueba& lps(std::string_view texto);

    // Header: root id, no header object, version 1.0.
    FlujoPrueba& cabecera(std::int32_t idRaiz = 1);
    FlujoPrueba& biblioteca(std::int32_t id, std::string_view nombre);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace pruebas_flow
