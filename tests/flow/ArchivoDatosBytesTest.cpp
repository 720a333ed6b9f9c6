// The exact bytes of a save file, worked out record by record from the
// published .NET binary serialization format, as the .NET formatter writes
// an object of a class with the five save fields.

#include <functional>
#include <string>

#include "flow/ArchivoDatos.h"
#include "tests/flow/CarpetaDatosPrueba.h"

namespace pruebas_flow {
namespace {

using encerrado::ArchivoDatos;

Bytes unir(std::initializer_list<Bytes> partes) {
    Bytes r;
    for (const Bytes& p : partes) r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Every file starts with the same three records.
const Bytes cabecera = {
    0x00,                    // SerializedStreamHeader
    0x01, 0x00, 0x00, 0x00,  // root object id 1
    0xFF, 0xFF, 0xFF, 0xFF,  // header id -1: no header object
    0x01, 0x00, 0x00, 0x00,  // major version 1
    0x00, 0x00, 0x00, 0x00,  // minor version 0
};

const Bytes biblioteca = {
    0x0C,                    // BinaryLibrary
    0x02, 0x00, 0x00, 0x00,  // library id 2
    0x40,                    // name: 64 bytes
    0x45, 0x6E, 0x63, 0x65, 0x72, 0x72, 0x61, 0x64, 0x6F, 0x2C, 0x20, 0x56, 0x65, 0x72, 0x73, 0x69,  // Encerrado, Versi
    0x6F, 0x6E, 0x3D, 0x31, 0x2E, 0x30, 0x2E, 0x30, 0x2E, 0x30, 0x2C, 0x20, 0x43, 0x75, 0x6C, 0x74,  // on=1.0.0.0, Cult
    0x75, 0x72, 0x65, 0x3D, 0x6E, 0x65, 0x75, 0x74, 0x72, 0x61, 0x6C, 0x2C, 0x20, 0x50, 0x75, 0x62,  // ure=neutral, Pub
    0x6C, 0x69, 0x63, 0x4B, 0x65, 0x79, 0x54, 0x6F, 0x6B, 0x65, 0x6E, 0x3D, 0x6E, 0x75, 0x6C, 0x6C,  // licKeyToken=null
};

const Bytes clase = {
    0x05,                    // ClassWithMembersAndTypes
    0x01, 0x00, 0x00, 0x00,  // object id 1 (the root)
    0x1C,                    // class name: 28 bytes
    0x45, 0x6E, 0x63, 0x65, 0x72, 0x72, 0x61, 0x64, 0x6F, 0x2E, 0x41, 0x72, 0x63, 0x68, 0x69, 0x76,  // Encerrado.Archiv
    0x6F, 0x44, 0x61, 0x74, 0x6F, 0x73, 0x2B, 0x44, 0x61, 0x74, 0x6F, 0x73,                          // oDatos+Datos
    0x05, 0x00, 0x00, 0x00,  // 5 members
    0x08, 0x64, 0x61, 0x74, 0x6F, 0x73, 0x49, 0x6E, 0x74,                                            // datosInt
    0x0A, 0x64, 0x61, 0x74, 0x6F, 0x73, 0x46, 0x6C, 0x6F, 0x61, 0x74,                                // datosFloat
    0x0B, 0x64, 0x61, 0x74, 0x6F, 0x73, 0x53, 0x74, 0x72, 0x69, 0x6E, 0x67,                          // datosString
    0x0D, 0x64, 0x61, 0x74, 0x6F, 0x73, 0x41, 0x72, 0x72, 0x61, 0x79, 0x49, 0x6E, 0x74,              // datosArrayInt
    0x0E, 0x64, 0x61, 0x74, 0x6F, 0x73, 0x54, 0x65, 0x78, 0x74, 0x75, 0x72, 0x65, 0x32, 0x44,        // datosTexture2D
    // member types: Primitive, Primitive, String, PrimitiveArray, Class
    0x00, 0x00, 0x01, 0x07, 0x04,
    0x08,  // datosInt: Int32
    0x0B,  // datosFloat: Single
    0x08,  // datosArrayInt: of Int32
    // datosTexture2D: class "Encerrado.Textura2D[]" (21 bytes) of library 2
    0x15, 0x45, 0x6E, 0x63, 0x65, 0x72, 0x72, 0x61, 0x64, 0x6F, 0x2E, 0x54, 0x65, 0x78, 0x74, 0x75, 0x72,
    0x61, 0x32, 0x44, 0x5B, 0x5D,
    0x02, 0x00, 0x00, 0x00,
    0x02, 0x00, 0x00, 0x00,  // the class's library: 2
};

const Bytes prefijo = unir({cabecera, biblioteca, clase});
const Bytes ceros = {0x00, 0x00, 0x00, 0x00};
const Bytes nulo = {0x0A};  // ObjectNull
const Bytes fin = {0x0B};   // MessageEnd

// BinaryArray of the texture class, id 3, one dimension from 0, `n` entries.
Bytes arregloTexturas(std::initializer_list<std::uint8_t> largo) {
    Bytes r = {0x07, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    r.insert(r.end(), largo);
    const Bytes tipo = {0x04,  // Class "Encerrado.Textura2D" (19 bytes) of library 2
                        0x13, 0x45, 0x6E, 0x63, 0x65, 0x72, 0x72, 0x61, 0x64, 0x6F, 0x2E,
                        0x54, 0x65, 0x78, 0x74, 0x75, 0x72, 0x61, 0x32, 0x44, 0x02, 0x00, 0x00, 0x00};
    r.insert(r.end(), tipo.begin(), tipo.end());
    return r;
}

struct CasoBytes {
    const char* nombre;
    std::function<void()> guardar;
    Bytes valores;  // everything after the class record
};

class ArchivoDatosBytes : public CarpetaDatosPrueba {};

TEST_F(ArchivoDatosBytes, EachTypeIsWrittenAsTheFormatterWritesIt) {
    const std::vector<CasoBytes> casos = {
        {"integer", [] { ArchivoDatos::GuardarInt("k", 0x12345678); },
         unir({{0x78, 0x56, 0x34, 0x12}, ceros, nulo, nulo, nulo, fin})},
        {"negative integer", [] { ArchivoDatos::GuardarInt("k", -2); },
         unir({{0xFE, 0xFF, 0xFF, 0xFF}, ceros, nulo, nulo, nulo, fin})},
        {"float", [] { ArchivoDatos::GuardarFloat("k", -1.25f); },
         unir({ceros, {0x00, 0x00, 0xA0, 0xBF}, nulo, nulo, nulo, fin})},
        {"text",
         [] { ArchivoDatos::GuardarString("k", "Español"); },
         unir({ceros, ceros,
               {0x06, 0x03, 0x00, 0x00, 0x00,                           // BinaryObjectString, id 3
                0x08, 0x45, 0x73, 0x70, 0x61, 0xC3, 0xB1, 0x6F, 0x6C},  // 8 bytes of UTF-8
               nulo, nulo, fin})},
        {"empty text", [] { ArchivoDatos::GuardarString("k", ""); },
         unir({ceros, ceros, {0x06, 0x03, 0x00, 0x00, 0x00, 0x00}, nulo, nulo, fin})},
        {"integer array",
         [] { ArchivoDatos::GuardarArrayInt("k", std::vector<std::int32_t>{1, -2, 300}); },
         unir({ceros, ceros, nulo,
               {0x09, 0x03, 0x00, 0x00, 0x00},  // MemberReference to id 3
               nulo,
               {0x0F, 0x03, 0x00, 0x00, 0x00,  // ArraySinglePrimitive, id 3
                0x03, 0x00, 0x00, 0x00,        // 3 entries
                0x08,                          // of Int32
                0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x2C, 0x01, 0x00, 0x00},
               fin})},
        {"empty integer array", [] { ArchivoDatos::GuardarArrayInt("k", std::vector<std::int32_t>{}); },
         unir({ceros, ceros, nulo, {0x09, 0x03, 0x00, 0x00, 0x00}, nulo,
               {0x0F, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08}, fin})},
        {"absent integer array", [] { ArchivoDatos::GuardarArrayInt("k", std::nullopt); },
         unir({ceros, ceros, nulo, nulo, nulo, fin})},
        {"texture array of one empty entry",
         [] { ArchivoDatos::GuardarTexture2D("k", ArchivoDatos::Texturas2D(1)); },
         unir({ceros, ceros, nulo, nulo, {0x09, 0x03, 0x00, 0x00, 0x00}, arregloTexturas({0x01, 0x00, 0x00, 0x00}),
               nulo, fin})},
        {"texture array of three empty entries",
         [] { ArchivoDatos::GuardarTexture2D("k", ArchivoDatos::Texturas2D(3)); },
         unir({ceros, ceros, nulo, nulo, {0x09, 0x03, 0x00, 0x00, 0x00}, arregloTexturas({0x03, 0x00, 0x00, 0x00}),
               {0x0D, 0x03},  // ObjectNullMultiple256: 3
               fin})},
        {"texture array of 300 empty entries",
         [] { ArchivoDatos::GuardarTexture2D("k", ArchivoDatos::Texturas2D(300)); },
         unir({ceros, ceros, nulo, nulo, {0x09, 0x03, 0x00, 0x00, 0x00}, arregloTexturas({0x2C, 0x01, 0x00, 0x00}),
               {0x0E, 0x2C, 0x01, 0x00, 0x00},  // ObjectNullMultiple: 300
               fin})},
        {"empty texture array", [] { ArchivoDatos::GuardarTexture2D("k", ArchivoDatos::Texturas2D{}); },
         unir({ceros, ceros, nulo, nulo, {0x09, 0x03, 0x00, 0x00, 0x00}, arregloTexturas({0x00, 0x00, 0x00, 0x00}),
               fin})},
    };
    for (const CasoBytes& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        caso.guardar();
        EXPECT_EQ(leer(archivo("k")), unir({prefijo, caso.valores}));
    }
}

// A text of 200 bytes: its length takes two 7-bit groups (0xC8 0x01).
TEST_F(ArchivoDatosBytes, ALongTextHasATwoByteLength) {
    ArchivoDatos::GuardarString("k", std::string(200, 'x'));
    Bytes esperado = unir({prefijo, ceros, ceros, {0x06, 0x03, 0x00, 0x00, 0x00, 0xC8, 0x01}});
    esperado.insert(esperado.end(), 200, 'x');
    esperado.insert(esperado.end(), {0x0A, 0x0A, 0x0B});
    EXPECT_EQ(leer(archivo("k")), esperado);
}

TEST_F(ArchivoDatosBytes, TheFileIsNamedByTheKey) {
    ArchivoDatos::GuardarString("i", "es");
    ArchivoDatos::GuardarFloat("s", 0.5f);
    EXPECT_EQ(nombres(), (std::vector<std::string>{"i.dat", "s.dat"}));
    EXPECT_EQ(leer(archivo("i")),
              unir({prefijo, ceros, ceros, {0x06, 0x03, 0x00, 0x00, 0x00, 0x02, 0x65, 0x73}, nulo, nulo, fin}));
    EXPECT_EQ(leer(archivo("s")), unir({prefijo, ceros, {0x00, 0x00, 0x00, 0x3F}, nulo, nulo, nulo, fin}));
}

}  // namespace
}  // namespace pruebas_flow
