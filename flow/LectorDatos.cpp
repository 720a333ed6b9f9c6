/*
 * Parses a save record from a .NET binary stream and accepts only the one shape a save file has.
 * leer checks the size and runs registro on a fresh reader, which takes header, libraries, class
 * description, member values, arrays and end mark in stream order. The read helpers share one
 * position and return false on a shortage or mismatch, and that abandons the whole parse. Member
 * order, known ids and awaited arrays are kept between the steps.
 */
#include "flow/LectorDatos.h"

#include <algorithm>
#include <bit>

namespace encerrado {

using Registro = FormatoNrbf::Registro;
using TipoBinario = FormatoNrbf::TipoBinario;
using TipoPrimitivo = FormatoNrbf::TipoPrimitivo;
using Campo = FormatoNrbf::Campo;

namespace {
// Libraries a stream may declare: the record's, the texture type's, and room to spare.
constexpr std::size_t maximoBibliotecas = 8;
}  // namespace

std::optional<ArchivoDatos::Datos> LectorDatos::leer(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > FormatoNrbf::limiteBytes) return std::nullopt;
    // Position, ids and member order belong to one parse, so each call builds its own reader.
    LectorDatos lector(bytes);
    return lector.registro();
}

std::optional<ArchivoDatos::Datos> LectorDatos::registro() {
    std::int32_t idRaiz = 0, cabecera = 0, mayor = 0, menor = 0;
    // The || chain reads the fields in stream order and stops at the first failure. cabecera is
    // read only to move past it.
    if (!registroEs(Registro::SerializedStreamHeader) || !entero(idRaiz) || !entero(cabecera) || !entero(mayor) ||
        !entero(menor)) {
        return std::nullopt;
    }
    if (idRaiz <= 0 || mayor != 1 || menor != 0) return std::nullopt;

    ArchivoDatos::Datos datos;
    if (!bibliotecas() || !claseDelRegistro(idRaiz) || !valores(datos)) return std::nullopt;
    // Arrays follow the class as records of their own. valores has left their ids here, and zero
    // means none is awaited. The two may arrive in either order.
    while (idArrayInt_ != 0 || idTexturas_ != 0) {
        if (!bibliotecas() || !arreglo(datos)) return std::nullopt;
    }
    // Bytes after the end mark make the record invalid.
    if (!registroEs(Registro::MessageEnd) || quedan() != 0) return std::nullopt;
    return datos;
}

// Takes any run of library declarations, including none. It is called before the class and before
// each array, where new ones may appear.
bool LectorDatos::bibliotecas() {
    while (siguienteEs(Registro::BinaryLibrary)) {
        ++posicion_;
        std::int32_t id = 0;
        if (!entero(id) || !nombre()) return false;
        if (id <= 0 || bibliotecas_.size() >= maximoBibliotecas) return false;
        if (std::find(bibliotecas_.begin(), bibliotecas_.end(), id) != bibliotecas_.end()) return false;
        bibliotecas_.push_back(id);
    }
    return true;
}

bool LectorDatos::claseDelRegistro(std::int32_t idRaiz) {
    std::int32_t id = 0, cuantos = 0;
    // The class must carry the root id from the header. idNuevo also claims that id, so no later
    // object can reuse it.
    if (!registroEs(Registro::ClassWithMembersAndTypes) || !entero(id) || id != idRaiz || !idNuevo(id)) return false;
    if (!nombre() || !entero(cuantos) || cuantos != static_cast<std::int32_t>(FormatoNrbf::numeroCampos)) return false;

    // The five members in any order, each once.
    std::array<bool, FormatoNrbf::numeroCampos> visto{};
    std::string miembro;
    // orden_ remembers the order of the names, because types and values follow in that order. If
    // "datosFloat" comes first, the first value is read as a float.
    for (Campo& campo : orden_) {
        if (!texto(miembro)) return false;
        const auto* it = std::find(FormatoNrbf::miembros.begin(), FormatoNrbf::miembros.end(), miembro);
        if (it == FormatoNrbf::miembros.end()) return false;
        // The index in miembros is the Campo value, so both lists must keep the same order:
        // "datosString" is at 2, which is Campo::String.
        campo = static_cast<Campo>(it - FormatoNrbf::miembros.begin());
        if (visto[campo]) return false;
        visto[campo] = true;
    }
    std::array<std::uint8_t, FormatoNrbf::numeroCampos> tipos{};
    for (std::uint8_t& tipo : tipos) {
        if (!byte(tipo)) return false;
    }
    for (std::size_t i = 0; i < orden_.size(); ++i) {
        if (!tipoDelMiembro(orden_[i], tipos[i])) return false;
    }
    return bibliotecaConocida();
}

// Each member's type and, after all the types, its extra information in member order.
bool LectorDatos::tipoDelMiembro(Campo campo, std::uint8_t tipo) {
    std::uint8_t primitivo = 0;
    switch (campo) {
        case Campo::Int:
            return tipo == static_cast<std::uint8_t>(TipoBinario::Primitive) && byte(primitivo) &&
                   primitivo == static_cast<std::uint8_t>(TipoPrimitivo::Int32);
        case Campo::Float:
            return tipo == static_cast<std::uint8_t>(TipoBinario::Primitive) && byte(primitivo) &&
                   primitivo == static_cast<std::uint8_t>(TipoPrimitivo::Single);
        case Campo::String:
            // A string has no extra information, so nothing more is read for it.
            return tipo == static_cast<std::uint8_t>(TipoBinario::String);
        case Campo::ArrayInt:
            return tipo == static_cast<std::uint8_t>(TipoBinario::PrimitiveArray) && byte(primitivo) &&
                   primitivo == static_cast<std::uint8_t>(TipoPrimitivo::Int32);
        case Campo::Texture2D:
            // An array of a class: its type name and library.
            return tipo == static_cast<std::uint8_t>(TipoBinario::Class) && nombre() && bibliotecaConocida();
        case Campo::numeroCampos:
            break;
    }
    return false;
}

// Numbers stand directly in the stream, while the string and the arrays begin with a record type
// byte.
bool LectorDatos::valores(ArchivoDatos::Datos& datos) {
    for (Campo campo : orden_) {
        switch (campo) {
            case Campo::Int:
                if (!entero(datos.datosInt)) return false;
                break;
            case Campo::Float:
                if (!flotante(datos.datosFloat)) return false;
                break;
            case Campo::String:
                // A null leaves the optional unset; a string of length 0 gives a present but empty
                // value.
                if (registroEs(Registro::ObjectNull)) break;
                if (std::int32_t id = 0; !registroEs(Registro::BinaryObjectString) || !entero(id) || !idNuevo(id)) {
                    return false;
                }
                datos.datosString.emplace();
                if (!texto(*datos.datosString)) return false;
                break;
            case Campo::ArrayInt:
                if (!referencia(idArrayInt_)) return false;
                break;
            case Campo::Texture2D:
                if (!referencia(idTexturas_)) return false;
                break;
            case Campo::numeroCampos:
                return false;
        }
    }
    return true;
}

// A null leaves the id at zero, so registro waits for no array. Otherwise the id is claimed here,
// before its array arrives, which is why the array readers compare with the stored id and do not
// call idNuevo.
bool LectorDatos::referencia(std::int32_t& id) {
    if (registroEs(Registro::ObjectNull)) return true;
    return registroEs(Registro::MemberReference) && entero(id) && idNuevo(id);
}

bool LectorDatos::arreglo(ArchivoDatos::Datos& datos) {
    if (registroEs(Registro::ArraySinglePrimitive)) return arregloDeEnteros(datos);
    if (registroEs(Registro::BinaryArray)) return arregloDeTexturas(datos);
    return false;
}

bool LectorDatos::arregloDeEnteros(ArchivoDatos::Datos& datos) {
    std::int32_t id = 0, largo = 0;
    std::uint8_t primitivo = 0;
    if (!entero(id) || id != idArrayInt_ || !entero(largo) || !byte(primitivo)) return false;
    if (primitivo != static_cast<std::uint8_t>(TipoPrimitivo::Int32)) return false;
    // Checked before allocating: with 40 bytes left at most 10 integers fit, so a claimed length
    // of 1000 is refused without reserving memory for it.
    if (largo < 0 || static_cast<std::size_t>(largo) > quedan() / 4) return false;
    std::vector<std::int32_t> valores(static_cast<std::size_t>(largo));
    for (std::int32_t& v : valores) {
        if (!entero(v)) return false;
    }
    datos.datosArrayInt = std::move(valores);
    // Zero tells the loop in registro that this array has been read.
    idArrayInt_ = 0;
    return true;
}

// Texture references have no stored form, so the only entries are empty ones.
bool LectorDatos::arregloDeTexturas(ArchivoDatos::Datos& datos) {
    std::int32_t id = 0, rango = 0, largo = 0;
    std::uint8_t forma = 0, tipo = 0;
    if (!entero(id) || id != idTexturas_ || !byte(forma) || forma != FormatoNrbf::arregloSimple) return false;
    // The remaining bytes cannot bound this length, since one short record can stand for a long
    // run of nulls. The fixed cap of 262144 elements does it instead.
    if (!entero(rango) || rango != 1 || !entero(largo) || largo < 0 || largo > FormatoNrbf::limiteElementos) return false;
    if (!byte(tipo) || tipo != static_cast<std::uint8_t>(TipoBinario::Class) || !nombre() || !bibliotecaConocida()) {
        return false;
    }
    std::int32_t leidos = 0;
    // Nulls come singly or in runs with a one-byte or four-byte count. A length of 300 may arrive
    // as a run of 255 and a run of 45.
    while (leidos < largo) {
        std::int32_t cuantos = 0;
        std::uint8_t corto = 0;
        if (registroEs(Registro::ObjectNull)) {
            cuantos = 1;
        } else if (registroEs(Registro::ObjectNullMultiple256)) {
            if (!byte(corto)) return false;
            cuantos = corto;
        } else if (!registroEs(Registro::ObjectNullMultiple) || !entero(cuantos)) {
            return false;
        }
        // A run of zero would make no progress. Comparing with largo - leidos avoids a sum that
        // could overflow.
        if (cuantos <= 0 || cuantos > largo - leidos) return false;
        leidos += cuantos;
    }
    datos.datosTexture2D.emplace(static_cast<std::size_t>(largo));
    idTexturas_ = 0;
    return true;
}

bool LectorDatos::byte(std::uint8_t& valor) {
    if (quedan() < 1) return false;
    valor = bytes_[posicion_++];
    return true;
}

bool LectorDatos::siguienteEs(Registro tipo) const {
    return quedan() >= 1 && bytes_[posicion_] == static_cast<std::uint8_t>(tipo);
}

// Consumes the type byte only on a match, so callers can try one record type after another at the
// same position.
bool LectorDatos::registroEs(Registro tipo) {
    if (!siguienteEs(tipo)) return false;
    ++posicion_;
    return true;
}

// Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300. Building the value by shifts makes it
// independent of the host's byte order.
bool LectorDatos::entero(std::int32_t& valor) {
    if (quedan() < 4) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[posicion_ + i]) << (8 * i);
    posicion_ += 4;
    valor = static_cast<std::int32_t>(u);
    return true;
}

// Every bit pattern is accepted, NaN and infinities included.
bool LectorDatos::flotante(float& valor) {
    std::int32_t bits = 0;
    if (!entero(bits)) return false;
    valor = std::bit_cast<float>(bits);
    return true;
}

bool LectorDatos::texto(std::string& valor) {
    // The length in 7-bit groups, lowest first: at most five bytes, at most 2^31 - 1.
    std::uint32_t largo = 0;
    for (int grupo = 0;; ++grupo) {
        std::uint8_t b = 0;
        if (grupo == 5 || !byte(b)) return false;
        // The fifth group starts at bit 28, so only three of its bits fit below 2^31. The test
        // also refuses a continuation bit there.
        if (grupo == 4 && b > 0x07) return false;
        // The bytes AC 02 give 44 + (2 << 7) = 300.
        largo |= static_cast<std::uint32_t>(b & 0x7F) << (7 * grupo);
        if ((b & 0x80) == 0) break;
    }
    // Compared before copying, so a false length can neither read past the end nor cause a large
    // allocation.
    if (largo > quedan()) return false;
    valor.assign(reinterpret_cast<const char*>(bytes_.data() + posicion_), largo);
    posicion_ += largo;
    return true;
}

// A class or library name: any text but an empty one.
bool LectorDatos::nombre() {
    // The text is read to move past it and then dropped; which name it holds does not matter.
    std::string valor;
    return texto(valor) && !valor.empty();
}

// The library must have been declared earlier in the stream, so bibliotecas has to run first.
bool LectorDatos::bibliotecaConocida() {
    std::int32_t id = 0;
    return entero(id) && std::find(bibliotecas_.begin(), bibliotecas_.end(), id) != bibliotecas_.end();
}

// Object ids are positive and name one object each.
bool LectorDatos::idNuevo(std::int32_t id) {
    // A plain search is enough: one parse records at most four ids, for the class, the string and
    // the two arrays.
    if (id <= 0 || std::find(ids_.begin(), ids_.end(), id) != ids_.end()) return false;
    ids_.push_back(id);
    return true;
}

}  // namespace encerrado
