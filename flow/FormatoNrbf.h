#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace encerrado {

// The pieces of the .NET binary serialization stream ([MS-NRBF]) that a save
// file uses. Enumerator names are the format's own, so that a reader of the
// published format can follow the code.
struct FormatoNrbf {
    // RecordTypeEnumeration.
    enum class Registro : std::uint8_t {
        SerializedStreamHeader = 0,
        ClassWithId = 1,
        SystemClassWithMembers = 2,
        ClassWithMembers = 3,
        SystemClassWithMembersAndTypes = 4,
        ClassWithMembersAndTypes = 5,
        BinaryObjectString = 6,
        BinaryArray = 7,
        MemberPrimitiveTyped = 8,
        MemberReference = 9,
        ObjectNull = 10,
        MessageEnd = 11,
        BinaryLibrary = 12,
        ObjectNullMultiple256 = 13,
        ObjectNullMultiple = 14,
        ArraySinglePrimitive = 15,
        ArraySingleObject = 16,
        ArraySingleString = 17,
    };

    // BinaryTypeEnumeration.
    enum class TipoBinario : std::uint8_t {
        Primitive = 0,
        String = 1,
        Object = 2,
        SystemClass = 3,
        Class = 4,
        ObjectArray = 5,
        StringArray = 6,
        PrimitiveArray = 7,
    };

    // PrimitiveTypeEnumeration: only the two a save file holds.
    enum class TipoPrimitivo : std::uint8_t {
        Int32 = 8,
        Single = 11,
    };

    // BinaryArrayTypeEnumeration: a one-dimensional array from index 0.
    static constexpr std::uint8_t arregloSimple = 0;

    // The record's members, in the order they are written.
    enum Campo : std::size_t { Int, Float, String, ArrayInt, Texture2D, numeroCampos };
    static constexpr std::array<std::string_view, numeroCampos> miembros = {
        "datosInt", "datosFloat", "datosString", "datosArrayInt", "datosTexture2D"};

    // No save file is larger: a bigger file is not read, a bigger record not written.
    static constexpr std::size_t limiteBytes = 1u << 20;
    // Longest array a file may hold (an int array that fills the cap).
    static constexpr std::int32_t limiteElementos = static_cast<std::int32_t>(limiteBytes / 4);
};

}  // namespace encerrado
