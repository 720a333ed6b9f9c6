#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "interface/localisation/ManagerIdioma.h"
#include "tests/interface/localisation/Partida.h"

namespace pruebas_idioma {

// Tests of the languages: a data folder of their own, set and emptied
// before every test, with the save store made to resolve it again.
class Idiomas : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static void TearDownTestSuite();

    static const std::filesystem::path& carpeta();
    // What is stored under "i"; none when there is no file.
    static std::optional<std::string> guardado();
    static void guardar(const std::string& codigo);
    static void borrarGuardado();
    // The kept manager; the test fails (without crashing) when there is none.
    static encerrado::ManagerIdioma& manager();

    // A start-up scene with the manager and its table of names.
    static const char* const arranque;
    // The menu: translated texts (one in a hidden panel), the language list,
    // the two language buttons and objects shown per language.
    static const char* const menu;
};

}  // namespace pruebas_idioma
