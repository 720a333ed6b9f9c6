#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "flow/ArchivoDatos.h"
#include "flow/FormatoNrbf.h"

namespace encerrado {

// Reads a save record from one MS-NRBF stream, and nothing else. It builds
// no type by name: it accepts exactly a stream whose root is a class record
// with the five save members and their types (whatever the class and library
// are called, so that a file the .NET formatter wrote reads too), their
// values, the referenced arrays and the end record. Every length is checked
// against the bytes left before anything is allocated; anything unexpected,
// cut short or left over means no record.
class LectorDatos {
public:
    static std::optional<ArchivoDatos::Datos> leer(std::span<const std::uint8_t> bytes);

private:
    explicit LectorDatos(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<ArchivoDatos::Datos> registro();
    bool bibliotecas();
    bool claseDelRegistro(std::int32_t idRaiz);
    bool tipoDelMiembro(FormatoNrbf::Campo campo, std::uint8_t tipo);
    bool valores(ArchivoDatos::Datos& datos);
    bool arreglo(ArchivoDatos::Datos& datos);
    bool arregloDeEnteros(ArchivoDatos::Datos& datos);
    bool arregloDeTexturas(ArchivoDatos::Datos& datos);
    // A member that holds an array: an empty reference, or one to a later record.
    bool referencia(std::int32_t& id);

    bool byte(std::uint8_t& valor);
    bool registroEs(FormatoNrbf::Registro tipo);
    bool siguienteEs(FormatoNrbf::Registro tipo) const;
    bool entero(std::int32_t& valor);
    bool flotante(float& valor);
    bool texto(std::string& valor);
    bool nombre();
    bool bibliotecaConocida();
    bool idNuevo(std::int32_t id);
    std::size_t quedan() const { return bytes_.size() - posicion_; }

    std::span<const std::uint8_t> bytes_;
    std::size_t posicion_ = 0;

    std::vector<std::int32_t> bibliotecas_;
    std::vector<std::int32_t> ids_;
    // Member order of the class record: which field each position holds.
    std::array<FormatoNrbf::Campo, FormatoNrbf::numeroCampos> orden_{};
    // Arrays referenced by the members and not yet read (0: none).
    std::int32_t idArrayInt_ = 0;
    std::int32_t idTexturas_ = 0;
};

}  // namespace encerrado
