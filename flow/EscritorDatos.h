#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "flow/ArchivoDatos.h"

namespace encerrado {

// Writes a save record as one MS-NRBF stream, byte for byte as the .NET
// binary formatter writes an object of a serializable class with the five
// fields: header, library, class with member names and types, the values
// (a present text inline, a present array as a reference to its own record
// after the class), the arrays, the end record.
class EscritorDatos {
public:
    // The names the stream records. The texture element type lives in the
    // game's library, so the stream needs one library record.
    static constexpr std::string_view nombreBiblioteca =
        "Encerrado, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view nombreClase = "Encerrado.ArchivoDatos+Datos";
    static constexpr std::string_view nombreTextura = "Encerrado.Textura2D";

    // The formatter's numbering: the record first, then its library, then
    // the one present text or array.
    static constexpr std::int32_t idRegistro = 1;
    static constexpr std::int32_t idBiblioteca = 2;
    static constexpr std::int32_t idValor = 3;

    // Nothing when the record has no stream form: a texture in the texture
    // array, or a stream above the size cap.
    static std::optional<std::vector<std::uint8_t>> escribir(const ArchivoDatos::Datos& datos);

private:
    explicit EscritorDatos(std::vector<std::uint8_t>& salida) : salida_(salida) {}

    void byte(std::uint8_t valor) { salida_.push_back(valor); }
    template <class E>
    void byte(E valor) { byte(static_cast<std::uint8_t>(valor)); }
    void entero(std::int32_t valor);
    void flotante(float valor);
    // A length-prefixed string: its UTF-8 length in 7-bit groups, then the bytes.
    void texto(std::string_view valor);
    void nulos(std::int32_t cuantos);

    std::vector<std::uint8_t>& salida_;
};

}  // namespace encerrado
