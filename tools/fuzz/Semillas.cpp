// Writes the fuzzer's seed corpus: one valid save file of each shape, and one
// as a build with other names and a second library would write it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flow/EscritorDatos.h"

namespace {

using encerrado::ArchivoDatos;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened leaves the stream in a failed state, so the write does nothing and
// the result is false.
bool guardar(const std::filesystem::path& carpeta, const std::string& nombre, const Bytes& bytes) {
    std::ofstream out(carpeta / nombre, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out.good();
}

// Other class, library and texture names; the texture type in a library of
// its own; members in another order; the text numbered after both libraries.
Bytes otraCompilacion() {
    // The bytes are assembled by hand, without EscritorDatos, because the names and the order here
    // are meant to differ from what it writes. The order of the calls below is the layout of the
    // file.
    Bytes b = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    // The length goes in a single byte ahead of the text, so a string must stay under 256 bytes;
    // the longest here has 60.
    auto texto = [&b](const std::string& s) {
        b.push_back(static_cast<std::uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
    };
    // Writes a 32-bit number with its low byte first. Only 0 to 255 fit: 3 becomes 3, 0, 0, 0.
    auto entero = [&b](std::uint8_t v) { b.insert(b.end(), {v, 0, 0, 0}); };
    b.push_back(0x0C);
    entero(2);
    texto("Juego, Version=2.3.0.0, Culture=neutral, PublicKeyToken=null");
    b.push_back(0x0C);
    entero(3);
    texto("Motor, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    b.push_back(0x05);
    entero(1);
    texto("Guardado+Registro");
    // The number matches the five names in the loop below and has to change along with them.
    entero(5);
    for (const char* m : {"datosString", "datosInt", "datosFloat", "datosTexture2D", "datosArrayInt"}) texto(m);
    b.insert(b.end(), {0x01, 0x00, 0x00, 0x04, 0x07, 0x08, 0x0B});
    texto("Motor.Textura[]");
    entero(3);
    b.push_back(0x08);
    entero(2);
    b.push_back(0x06);
    entero(4);
    texto("en");
    entero(0);
    entero(0);
    b.insert(b.end(), {0x09, 5, 0, 0, 0, 0x09, 6, 0, 0, 0});
    b.insert(b.end(), {0x07, 5, 0, 0, 0, 0x00, 1, 0, 0, 0, 2, 0, 0, 0, 0x04});
    texto("Motor.Textura");
    entero(3);
    b.insert(b.end(), {0x0D, 0x02});
    b.insert(b.end(), {0x0F, 6, 0, 0, 0, 2, 0, 0, 0, 0x08, 1, 0, 0, 0, 2, 0, 0, 0, 0x0B});
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path carpeta = argv[1];
    std::filesystem::create_directories(carpeta);

    // The cases are filled in by index, so adding one also means raising this size. Each sets a
    // single member of its data and leaves the others at their defaults, except the last, which
    // sets none.
    std::vector<std::pair<std::string, ArchivoDatos::Datos>> casos(9);
    casos[0] = {"int", {}};
    casos[0].second.datosInt = -123456;
    casos[1] = {"float", {}};
    casos[1].second.datosFloat = 0.75f;
    casos[2] = {"string", {}};
    casos[2].second.datosString = "es";
    casos[3] = {"string-long", {}};
    casos[3].second.datosString = std::string(200, 'z');
    casos[4] = {"array-int", {}};
    casos[4].second.datosArrayInt = std::vector<std::int32_t>{1, -2, 300};
    casos[5] = {"array-int-empty", {}};
    // An array that is assigned but has no elements, unlike the "empty" case, where nothing is
    // assigned at all.
    casos[5].second.datosArrayInt = std::vector<std::int32_t>{};
    casos[6] = {"texture-1", {}};
    casos[6].second.datosTexture2D = ArchivoDatos::Texturas2D(1);
    casos[7] = {"texture-300", {}};
    // With 300 entries the count no longer fits in one byte, which the single texture above cannot
    // test.
    casos[7].second.datosTexture2D = ArchivoDatos::Texturas2D(300);
    casos[8] = {"empty", {}};

    bool bien = true;
    for (const auto& [nombre, datos] : casos) {
        const auto bytes = encerrado::EscritorDatos::escribir(datos);
        // The order of the operands matters. Testing bytes first avoids reading a result that is
        // not there, and keeping bien last means that an earlier failure does not stop the
        // remaining seeds from being written.
        bien = bytes && guardar(carpeta, nombre + ".dat", *bytes) && bien;
    }
    bien = guardar(carpeta, "other-build.dat", otraCompilacion()) && bien;
    return bien ? 0 : 1;
}
