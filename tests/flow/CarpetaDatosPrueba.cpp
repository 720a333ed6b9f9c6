/*
 * Gives each save store test an empty folder of its own and raw access to the files in it. SetUp
 * points the data folder at a path fixed for the process, makes the store resolve it again and
 * recreates the directory; the suite's teardown deletes it.
 */
#include "tests/flow/CarpetaDatosPrueba.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "flow/ArchivoDatos.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace pruebas_flow {

const std::filesystem::path& CarpetaDatosPrueba::carpeta() {
    // The process id keeps test programs running side by side out of each other's files.
    static const std::filesystem::path ruta =
        std::filesystem::temp_directory_path() / ("encerrado-test-flow-" + std::to_string(::getpid()));
    return ruta;
}

void CarpetaDatosPrueba::SetUp() {
    // The store's lines are read through captures, not on the terminal.
    platform::Log::setQuiet(true);
    // Whatever folder an earlier test of the process left, this one is used.
    platform::DataFolder::set(carpeta());
    // Has to follow the set above, because the store holds on to the first folder it resolves.
    encerrado::ArchivoDatos::olvidarCarpeta();
    std::filesystem::remove_all(carpeta());
    std::filesystem::create_directories(carpeta());
}

void CarpetaDatosPrueba::TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(carpeta(), ec);
    platform::Log::setQuiet(false);
}

Bytes CarpetaDatosPrueba::leer(const std::filesystem::path& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    // A file that can't be opened reads as no bytes, not as an error.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CarpetaDatosPrueba::escribir(const std::filesystem::path& ruta, const Bytes& bytes) {
    std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << ruta;
}

std::vector<std::string> CarpetaDatosPrueba::nombres() {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(carpeta())) r.push_back(e.path().filename().string());
    // Directory iteration has no fixed order, and the tests compare whole lists.
    std::sort(r.begin(), r.end());
    return r;
}

}  // namespace pruebas_flow
