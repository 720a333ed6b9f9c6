/*
 * Checks which byte streams LectorDatos accepts as a save record and which it answers with
 * nothing, first on bytes in memory and then through ArchivoDatos on files. Good streams come from
 * EscritorDatos or are put together with FlujoPrueba; many bad ones are good ones with a few bytes
 * changed, cut or added, so their offsets count on the writer's exact layout. flujosAjenos feeds
 * two tests: the reader has to return nothing for each stream, and the store has to return the
 * default and empty its slots.
 */
#include <sys/stat.h>

#include <functional>
#include <string>

#include "flow/ArchivoDatos.h"
#include "flow/EscritorDatos.h"
#include "flow/FormatoNrbf.h"
#include "flow/LectorDatos.h"
#include "tests/flow/CarpetaDatosPrueba.h"
#include "tests/flow/FlujoPrueba.h"

namespace pruebas_flow {
namespace {

using encerrado::ArchivoDatos;
using encerrado::EscritorDatos;
using encerrado::FormatoNrbf;
using encerrado::LectorDatos;

// An empty result from the writer makes value() throw, so a stream that could not be written fails
// the test at once.
Bytes flujo(const ArchivoDatos::Datos& d) { return EscritorDatos::escribir(d).value(); }

// One stream of each shape the writer produces.
std::vector<Bytes> flujosValidos() {
    std::vector<Bytes> r;
    ArchivoDatos::Datos d;
    d.datosInt = -7;
    r.push_back(flujo(d));
    d = {};
    d.datosFloat = 0.25f;
    r.push_back(flujo(d));
    d = {};
    d.datosString = std::string(300, 'y');
    r.push_back(flujo(d));
    d = {};
    d.datosArrayInt = std::vector<std::int32_t>{5, 6, 7};
    r.push_back(flujo(d));
    d = {};
    d.datosTexture2D = ArchivoDatos::Texturas2D(2);
    r.push_back(flujo(d));
    return r;
}

// The class record of the five members as another build could name it.
FlujoPrueba& claseConNombres(FlujoPrueba& f, std::string_view clase, std::int32_t bibliotecaClase,
                             std::string_view textura, std::int32_t bibliotecaTextura) {
    // 0x05 opens a class record with member types; its id 1 is the root that cabecera() announces
    // by default.
    f.b({0x05}).i32(1).lps(clase).i32(5);
    for (std::string_view m : FormatoNrbf::miembros) f.lps(m);
    // First one type code per member, then the details of those that need them: Int32 and Single
    // for the numbers, Int32 for the array's entries, name and library for the texture type. The
    // text has no detail. The library of the class itself comes last.
    return f.b({0x00, 0x00, 0x01, 0x07, 0x04, 0x08, 0x0B, 0x08})
        .lps(textura)
        .i32(bibliotecaTextura)
        .i32(bibliotecaClase);
}

// What the .NET formatter writes for such a class in another assembly whose
// texture type lives in a third one: a library record per assembly before the
// class, and the text numbered after both.
Bytes flujoDeOtraCompilacion() {
    FlujoPrueba f;
    f.cabecera().biblioteca(2, "Juego, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null");
    f.biblioteca(3, "MotorGrafico, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    claseConNombres(f, "Guardado+Registro", 2, "Motor.Textura[]", 3);
    f.i32(0).f32(0.0f).b({0x06}).i32(4).lps("es").b({0x0A, 0x0A, 0x0B});
    return f.bytes();
}

// ---- streams that must read ----

TEST(LectorDatos, AStreamWithOtherClassAndLibraryNamesReads) {
    const auto datos = LectorDatos::leer(flujoDeOtraCompilacion());
    ASSERT_TRUE(datos.has_value());
    EXPECT_EQ(datos->datosString, std::optional<std::string>("es"));
    EXPECT_FALSE(datos->datosArrayInt.has_value());
    EXPECT_FALSE(datos->datosTexture2D.has_value());
}

TEST(LectorDatos, MembersInAnotherOrderAndArraysInAnyOrderRead) {
    // datosTexture2D first, then the float, the text, the array and the integer.
    FlujoPrueba f;
    f.cabecera(9).biblioteca(20, "Otra");
    f.b({0x05}).i32(9).lps("Otra.Clase").i32(5);
    f.lps("datosTexture2D").lps("datosFloat").lps("datosString").lps("datosArrayInt").lps("datosInt");
    // The details follow the new member order too: texture type, Single, Int32 for the array,
    // Int32 for the integer.
    f.b({0x04, 0x00, 0x01, 0x07, 0x00}).lps("Tex[]").i32(20).b({0x0B, 0x08, 0x08}).i32(20);
    // The two references name 31 and then 30, while the arrays below arrive as 30 and then 31;
    // only the ids tell which is which.
    f.b({0x09}).i32(31).f32(1.5f).b({0x0A, 0x09}).i32(30).i32(-4);
    f.b({0x0F}).i32(30).i32(2).b({0x08}).i32(10).i32(11);
    // The five entries come in three records: a run of 2 nulls, a single null and another run of
    // 2.
    f.b({0x07}).i32(31).b({0x00}).i32(1).i32(5).b({0x04}).lps("Tex").i32(20).b({0x0D, 0x02, 0x0A, 0x0D, 0x02});
    f.b({0x0B});

    const auto datos = LectorDatos::leer(f.bytes());
    ASSERT_TRUE(datos.has_value());
    EXPECT_EQ(datos->datosInt, -4);
    EXPECT_EQ(datos->datosFloat, 1.5f);
    EXPECT_FALSE(datos->datosString.has_value());
    EXPECT_EQ(datos->datosArrayInt, std::optional<std::vector<std::int32_t>>({10, 11}));
    ASSERT_TRUE(datos->datosTexture2D.has_value());
    EXPECT_EQ(datos->datosTexture2D->size(), 5u);
}

class LectorDatosArchivos : public CarpetaDatosPrueba {};

TEST_F(LectorDatosArchivos, AFileWrittenByAnotherBuildReadsBack) {
    escribir(archivo("i"), flujoDeOtraCompilacion());
    EXPECT_EQ(ArchivoDatos::CargarString("i"), std::optional<std::string>("es"));
}

// ---- streams that must not read ----

TEST(LectorDatos, EveryCutShortStreamReadsAsNothing) {
    for (const Bytes& valido : flujosValidos()) {
        ASSERT_TRUE(LectorDatos::leer(valido).has_value());
        // The last length tried is one byte short, which lacks just the end record.
        for (std::size_t n = 0; n < valido.size(); ++n) {
            const Bytes corto(valido.begin(), valido.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_FALSE(LectorDatos::leer(corto).has_value()) << "cut at " << n << " of " << valido.size();
        }
    }
}

TEST(LectorDatos, BytesAfterTheEndRecordReadAsNothing) {
    for (Bytes b : flujosValidos()) {
        b.push_back(0x0B);
        EXPECT_FALSE(LectorDatos::leer(b).has_value());
    }
}

struct CasoAjeno {
    const char* nombre;
    Bytes bytes;
};

// Streams of the format that are not a save record, and bytes of no format.
std::vector<CasoAjeno> flujosAjenos() {
    std::vector<CasoAjeno> casos;
    casos.push_back({"empty", {}});
    casos.push_back({"zeros", Bytes(200, 0)});
    casos.push_back({"text", Bytes{'e', 's', '\n'}});
    casos.push_back({"picture header", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13}});
    // Well-formed, but its root is a text and not a class.
    casos.push_back({"a lone text object", FlujoPrueba().cabecera().b({0x06}).i32(1).lps("es").b({0x0B}).bytes()});

    // Writes the header, one library and the start of a class with these names; `tipos` supplies
    // the rest byte by byte: types, details, libraries, values and end record.
    auto conMiembros = [](std::vector<std::string_view> miembros, Bytes tipos) {
        FlujoPrueba f;
        f.cabecera().biblioteca(2, "L").b({0x05}).i32(1).lps("C").i32(static_cast<std::int32_t>(miembros.size()));
        for (std::string_view m : miembros) f.lps(m);
        Bytes r = f.bytes();
        r.insert(r.end(), tipos.begin(), tipos.end());
        return r;
    };
    casos.push_back({"four members", conMiembros({"datosInt", "datosFloat", "datosString", "datosArrayInt"},
                                                 {0x00, 0x00, 0x01, 0x07, 0x08, 0x0B, 0x08, 0x02, 0, 0, 0,
                                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x0A, 0x0B})});
    casos.push_back({"a renamed member",
                     conMiembros({"datosInt", "datosFloat", "datosString", "datosArrayInt", "datosTextura"},
                                 {0x00, 0x00, 0x01, 0x07, 0x04, 0x08, 0x0B, 0x08, 0x01, 'T', 2, 0, 0, 0, 2, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x0A, 0x0A, 0x0B})});
    // Both entries named datosInt are declared Int32, so the types agree and only the name
    // repeats; datosFloat is absent.
    casos.push_back({"a member twice",
                     conMiembros({"datosInt", "datosInt", "datosString", "datosArrayInt", "datosTexture2D"},
                                 {0x00, 0x00, 0x01, 0x07, 0x04, 0x08, 0x08, 0x08, 0x01, 'T', 2, 0, 0, 0, 2, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0x0A, 0x0A, 0x0A, 0x0B})});

    // The writer's own stream with one type changed.
    auto cambiado = [](std::size_t desdeElFinal, std::uint8_t valor) {
        Bytes b = flujo({});
        b[b.size() - desdeElFinal] = valor;
        return b;
    };
    // Offsets from the end of an all-empty stream: ... types(5) int32(1) single(1) int32(1) class name(22)
    // library(4) class library(4) | int(4) float(4) null null null end.
    const std::size_t valores = 4 + 4 + 3 + 1, infoTipos = valores + 4 + 4 + 22 + 3;
    // valores is 12 and infoTipos is 45, the distance from the end to the first detail byte. One
    // less is the Single of datosFloat; one to five more are the type codes from the last member
    // back to the first.
    casos.push_back({"datosFloat as Double", cambiado(infoTipos - 1, 0x06)});
    casos.push_back({"datosInt as Int64", cambiado(infoTipos, 0x09)});
    casos.push_back({"datosString as Object", cambiado(infoTipos + 3, 0x02)});
    casos.push_back({"datosArrayInt as an array of Byte", cambiado(infoTipos - 2, 0x02)});
    casos.push_back({"datosTexture2D as Object[]", cambiado(infoTipos + 1, 0x05)});
    // 16 bytes from the end is the low byte of the class's library id; no library 7 is declared.
    casos.push_back({"an undeclared library", cambiado(valores + 4, 0x07)});
    casos.push_back({"a record of another kind for the text", cambiado(4, 0x08)});
    casos.push_back({"no end record", cambiado(1, 0x0A)});

    // Records the writer never produces in place of the class record.
    Bytes sinTipos = flujo({});
    // 17 bytes of header and 70 of library record come first, so this is the byte that opens the
    // class record.
    sinTipos[17 + 70] = 0x03;  // ClassWithMembers
    casos.push_back({"class without member types", sinTipos});

    Bytes version = flujo({});
    // After the record byte and two 4-byte ids, byte 9 is the low byte of the major version.
    version[9] = 2;
    casos.push_back({"format version 2", version});

    // A reference to an array that never comes, and an array nobody referenced.
    ArchivoDatos::Datos conArreglo;
    conArreglo.datosArrayInt = std::vector<std::int32_t>{1};
    Bytes sinArreglo = flujo(conArreglo);
    // The array record is 14 bytes (kind, id, length, entry type, one integer) and lies just
    // before the end byte.
    sinArreglo.erase(sinArreglo.end() - 15, sinArreglo.end() - 1);
    casos.push_back({"a missing array", sinArreglo});
    Bytes arregloDeMas = flujo({});
    arregloDeMas.insert(arregloDeMas.end() - 1, {0x0F, 3, 0, 0, 0, 0, 0, 0, 0, 0x08});
    casos.push_back({"an unreferenced array", arregloDeMas});
    Bytes otroId = flujo(conArreglo);
    // 14 from the end is the low byte of that record's id, right after its kind byte; the
    // reference keeps the old one.
    otroId[otroId.size() - 14] = 4;
    casos.push_back({"an array of another id", otroId});

    // Texture arrays that hold something, or whose entries do not add up.
    ArchivoDatos::Datos conTexturas;
    conTexturas.datosTexture2D = ArchivoDatos::Texturas2D(3);
    Bytes texturaReal = flujo(conTexturas);
    // Drops the run of three nulls, 0x0D and its count, and the end byte.
    texturaReal.resize(texturaReal.size() - 3);
    FlujoPrueba objeto;
    // One reference and a run of 2 nulls still make 3 entries, so the count is right and only the
    // content is refused.
    objeto.b({0x09}).i32(1).b({0x0D, 0x02, 0x0B});  // a reference back to the record itself
    texturaReal.insert(texturaReal.end(), objeto.bytes().begin(), objeto.bytes().end());
    casos.push_back({"a texture entry that is an object", texturaReal});
    Bytes demasiados = flujo(conTexturas);
    demasiados[demasiados.size() - 2] = 4;
    casos.push_back({"more empty entries than the length", demasiados});
    return casos;
}

TEST(LectorDatos, StreamsThatAreNotASaveRecordReadAsNothing) {
    for (const CasoAjeno& caso : flujosAjenos()) {
        EXPECT_FALSE(LectorDatos::leer(caso.bytes).has_value()) << caso.nombre;
    }
}

TEST(LectorDatos, LengthsBeyondTheBytesLeftReadAsNothing) {
    struct Caso {
        const char* nombre;
        Bytes bytes;
    };
    auto conValores = [](std::function<void(FlujoPrueba&)> valores) {
        FlujoPrueba f;
        f.cabecera().biblioteca(2, "L");
        claseConNombres(f, "C", 2, "T[]", 2);
        valores(f);
        return f.bytes();
    };
    // The five length bytes carry 7 bits each: 0xFF four times and 0x07 make 2^31 - 1, and 0x80
    // four times and 0x08 make 2^31.
    const std::vector<Caso> casos = {
        {"a text of 2^31 - 1 bytes",
         conValores([](FlujoPrueba& f) { f.i32(0).i32(0).b({0x06, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'x'}); })},
        {"a length of six 7-bit groups",
         conValores([](FlujoPrueba& f) { f.i32(0).i32(0).b({0x06, 3, 0, 0, 0, 0x81, 0x80, 0x80, 0x80, 0x80, 0x00}); })},
        {"a length above 2^31 - 1",
         conValores([](FlujoPrueba& f) { f.i32(0).i32(0).b({0x06, 3, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x08}); })},
        {"an integer array of 2^31 - 1 entries", conValores([](FlujoPrueba& f) {
             f.i32(0).i32(0).b({0x0A, 0x09}).i32(3).b({0x0A, 0x0F}).i32(3).i32(0x7FFFFFFF).b({0x08}).i32(1).b({0x0B});
         })},
        {"an integer array of negative length", conValores([](FlujoPrueba& f) {
             f.i32(0).i32(0).b({0x0A, 0x09}).i32(3).b({0x0A, 0x0F}).i32(3).i32(-1).b({0x08, 0x0B});
         })},
        {"a texture array of 2^31 - 1 empty entries", conValores([](FlujoPrueba& f) {
             // The run claims as many nulls as the array has entries, so the numbers agree within
             // a few bytes; the length itself has to be refused.
             f.i32(0).i32(0).b({0x0A, 0x0A, 0x09}).i32(3).b({0x07}).i32(3).b({0x00}).i32(1).i32(0x7FFFFFFF);
             f.b({0x04}).lps("T").i32(2).b({0x0E}).i32(0x7FFFFFFF).b({0x0B});
         })},
        {"a texture array of two dimensions", conValores([](FlujoPrueba& f) {
             // Array kind 2 with rank 2 and lengths 1 and 1, which holds the single null that
             // follows.
             f.i32(0).i32(0).b({0x0A, 0x0A, 0x09}).i32(3).b({0x07}).i32(3).b({0x02}).i32(2).i32(1).i32(1);
             f.b({0x04}).lps("T").i32(2).b({0x0A, 0x0B});
         })},
    };
    for (const Caso& caso : casos) {
        EXPECT_FALSE(LectorDatos::leer(caso.bytes).has_value()) << caso.nombre;
    }
}

TEST(LectorDatos, AStreamAboveTheSizeCapReadsAsNothing) {
    // A well-formed stream whose text makes it `total` bytes long.
    auto deLargo = [](std::size_t total) {
        FlujoPrueba f;
        f.cabecera().biblioteca(2, "L");
        claseConNombres(f, "C", 2, "T[]", 2);
        // int, float, text record with a 3-byte length, three more records.
        const std::size_t texto = total - f.bytes().size() - (4 + 4 + 5 + 3 + 3);
        // The 3-byte length holds for texts of 16384 to 2097151 bytes; the size checks below fail
        // if the cap moves outside that.
        f.i32(0).f32(0.0f).b({0x06}).i32(3).lps(std::string(texto, 'x')).b({0x0A, 0x0A, 0x0B});
        return f.bytes();
    };
    const Bytes justo = deLargo(FormatoNrbf::limiteBytes);
    ASSERT_EQ(justo.size(), FormatoNrbf::limiteBytes);
    EXPECT_TRUE(LectorDatos::leer(justo).has_value());

    const Bytes grande = deLargo(FormatoNrbf::limiteBytes + 1);
    ASSERT_EQ(grande.size(), FormatoNrbf::limiteBytes + 1);
    EXPECT_FALSE(LectorDatos::leer(grande).has_value());
}

// ---- files the store refuses to read ----

TEST_F(LectorDatosArchivos, AForeignOrDamagedFileReadsAsMissing) {
    std::vector<CasoAjeno> casos = flujosAjenos();
    const std::vector<Bytes> validos = flujosValidos();
    // The 120th byte falls inside the class record, which starts after 87 bytes.
    casos.push_back({"cut short", Bytes(validos[2].begin(), validos[2].begin() + 120)});
    Bytes grande = validos[0];
    grande.resize(FormatoNrbf::limiteBytes + 1, 0);
    casos.push_back({"above the size cap", grande});
    for (const CasoAjeno& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        escribir(archivo("s"), caso.bytes);
        // Loading a good file first puts "lleno" into the text slot, so the empty text below shows
        // what the failed load did.
        ArchivoDatos::GuardarString("lleno", "lleno");
        ArchivoDatos::CargarString("lleno");
        EXPECT_EQ(ArchivoDatos::CargarFloat("s"), 0.0f);
        EXPECT_EQ(ArchivoDatos::valorString(), std::optional<std::string>(""));  // every slot emptied
    }
}

TEST_F(LectorDatosArchivos, OnlyRegularFilesAreRead) {
    ArchivoDatos::GuardarInt("plantilla", 5);
    const std::filesystem::path valido = archivo("plantilla");

    // The link points to a file that reads as 5, so a 0 shows that it was not followed.
    std::filesystem::create_symlink(valido, archivo("enlace"));
    EXPECT_EQ(ArchivoDatos::CargarInt("enlace"), 0);

    std::filesystem::create_directory(archivo("carpeta"));
    EXPECT_EQ(ArchivoDatos::CargarInt("carpeta"), 0);

    // A pipe with no writer would block a plain open.
    ASSERT_EQ(::mkfifo(archivo("tubo").c_str(), 0600), 0);
    EXPECT_EQ(ArchivoDatos::CargarInt("tubo"), 0);

    // The template still gives 5, so the zeros above come from the kind of file and not from the
    // store.
    EXPECT_EQ(ArchivoDatos::CargarInt("plantilla"), 5);
}

}  // namespace
}  // namespace pruebas_flow
