#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace pruebas_flow {

using Bytes = std::vector<std::uint8_t>;

// Tests of the save store: one data folder for the whole test process, set
// and emptied before every test, with the store made to resolve it again.
class CarpetaDatosPrueba : public ::testing::Test {
protected:
    void SetUp() override;
    static void TearDownTestSuite();

    static const std::filesystem::path& carpeta();
    static std::filesystem::path archivo(const std::string& clave) { return carpeta() / (clave + ".dat"); }
    static Bytes leer(const std::filesystem::path& ruta);
    static void escribir(const std::filesystem::path& ruta, const Bytes& bytes);
    // Every name in the folder, sorted.
    static std::vector<std::string> nombres();
};

}  // namespace pruebas_flow
