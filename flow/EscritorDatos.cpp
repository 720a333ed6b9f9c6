/*
 * Turns one save record into a binary stream in memory. escribir first refuses values without a
 * stored form, then appends the header, library, class description, member values and referenced
 * arrays through small helpers that share one output buffer. The order is part of the format:
 * types follow the order of the member names, and ids given out among the values are used again by
 * the array records after them.
 */
#include "flow/EscritorDatos.h"

#include <bit>
#include <limits>
#include <string>

#include "flow/FormatoNrbf.h"

namespace encerrado {

using Registro = FormatoNrbf::Registro;
using TipoBinario = FormatoNrbf::TipoBinario;
using TipoPrimitivo = FormatoNrbf::TipoPrimitivo;

void EscritorDatos::entero(std::int32_t valor) {
    const auto u = static_cast<std::uint32_t>(valor);
    // Lowest byte first, on the unsigned value: 1 becomes 01 00 00 00 and -1 becomes FF FF FF FF.
    for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void EscritorDatos::flotante(float valor) { entero(std::bit_cast<std::int32_t>(valor)); }

void EscritorDatos::texto(std::string_view valor) {
    auto largo = static_cast<std::uint32_t>(valor.size());
    // The high bit marks that another group follows, lowest group first: a length of 300 is
    // written as AC 02, and one below 128 takes a single byte.
    while (largo >= 0x80) {
        byte(static_cast<std::uint8_t>(largo | 0x80));
        largo >>= 7;
    }
    byte(static_cast<std::uint8_t>(largo));
    salida_.insert(salida_.end(), valor.begin(), valor.end());
}

// Consecutive empty array entries share one record, as the formatter writes them.
void EscritorDatos::nulos(std::int32_t cuantos) {
    // Picks the shortest form: 1 entry takes one byte, 255 take two and 256 take five. A count of
    // 0 has no form here, so the caller skips it.
    if (cuantos == 1) {
        byte(Registro::ObjectNull);
    } else if (cuantos < 256) {
        byte(Registro::ObjectNullMultiple256);
        byte(static_cast<std::uint8_t>(cuantos));
    } else {
        byte(Registro::ObjectNullMultiple);
        entero(cuantos);
    }
}

std::optional<std::vector<std::uint8_t>> EscritorDatos::escribir(const ArchivoDatos::Datos& d) {
    // Anything that could not be read back is refused before a byte is written.
    const std::size_t limite = FormatoNrbf::limiteBytes;
    if (d.datosString && d.datosString->size() > limite) return std::nullopt;
    if (d.datosArrayInt && d.datosArrayInt->size() > static_cast<std::size_t>(FormatoNrbf::limiteElementos)) {
        return std::nullopt;
    }
    if (d.datosTexture2D) {
        if (d.datosTexture2D->size() > static_cast<std::size_t>(FormatoNrbf::limiteElementos)) return std::nullopt;
        for (const auto& textura : *d.datosTexture2D) {
            if (textura) return std::nullopt;
        }
    }

    std::vector<std::uint8_t> salida;
    EscritorDatos w(salida);

    // SerializedStreamHeader: root object, no header object (-1), version 1.0.
    w.byte(Registro::SerializedStreamHeader);
    // The header names this id as the root, so the class record below must carry the same one.
    w.entero(idRegistro);
    w.entero(-1);
    w.entero(1);
    w.entero(0);

    w.byte(Registro::BinaryLibrary);
    w.entero(idBiblioteca);
    w.texto(nombreBiblioteca);

    // ClassWithMembersAndTypes: names, then every member's type, then the
    // extra type information of those that carry one, then the library.
    w.byte(Registro::ClassWithMembersAndTypes);
    w.entero(idRegistro);
    w.texto(nombreClase);
    w.entero(static_cast<std::int32_t>(FormatoNrbf::numeroCampos));
    for (std::string_view miembro : FormatoNrbf::miembros) w.texto(miembro);
    w.byte(TipoBinario::Primitive);
    w.byte(TipoBinario::Primitive);
    w.byte(TipoBinario::String);
    w.byte(TipoBinario::PrimitiveArray);
    w.byte(TipoBinario::Class);
    // Extra information goes only to members whose type needs it, in member order: the string has
    // none, and the texture array gives its class name and library.
    w.byte(TipoPrimitivo::Int32);
    w.byte(TipoPrimitivo::Single);
    w.byte(TipoPrimitivo::Int32);
    w.texto(std::string(nombreTextura) + "[]");
    w.entero(idBiblioteca);
    w.entero(idBiblioteca);

    // Member values. Only one of the text and the arrays is present, so it
    // takes the next id.
    w.entero(d.datosInt);
    w.flotante(d.datosFloat);
    if (d.datosString) {
        w.byte(Registro::BinaryObjectString);
        w.entero(idValor);
        w.texto(*d.datosString);
    } else {
        w.byte(Registro::ObjectNull);
    }
    // Ids are handed out as values appear: an integer array gets 3 when there is no text, and 4
    // when a text has taken 3.
    std::int32_t siguienteId = d.datosString ? idValor + 1 : idValor;
    std::int32_t idArrayInt = 0, idTexturas = 0;
    if (d.datosArrayInt) {
        idArrayInt = siguienteId++;
        w.byte(Registro::MemberReference);
        w.entero(idArrayInt);
    } else {
        w.byte(Registro::ObjectNull);
    }
    if (d.datosTexture2D) {
        idTexturas = siguienteId++;
        w.byte(Registro::MemberReference);
        w.entero(idTexturas);
    } else {
        w.byte(Registro::ObjectNull);
    }

    // The referenced arrays follow, in the order they were referenced.
    if (d.datosArrayInt) {
        w.byte(Registro::ArraySinglePrimitive);
        w.entero(idArrayInt);
        w.entero(static_cast<std::int32_t>(d.datosArrayInt->size()));
        w.byte(TipoPrimitivo::Int32);
        for (std::int32_t v : *d.datosArrayInt) w.entero(v);
    }
    if (d.datosTexture2D) {
        const auto largo = static_cast<std::int32_t>(d.datosTexture2D->size());
        w.byte(Registro::BinaryArray);
        w.entero(idTexturas);
        w.byte(FormatoNrbf::arregloSimple);
        w.entero(1);
        w.entero(largo);
        w.byte(TipoBinario::Class);
        w.texto(nombreTextura);
        w.entero(idBiblioteca);
        if (largo > 0) w.nulos(largo);
    }

    w.byte(Registro::MessageEnd);
    // The early checks look at single values, so the finished stream, with its records and four
    // bytes per integer, is measured again.
    if (salida.size() > limite) return std::nullopt;
    return salida;
}

}  // namespace encerrado
