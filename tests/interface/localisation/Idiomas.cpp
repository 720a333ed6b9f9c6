/*
 * Gives the language tests a private save folder, helpers to read and write the stored language,
 * and two scenes to run. The first use of the folder points the program's data folder at a
 * temporary directory and then asks the save store which folder it really uses; the rest works on
 * that answer. Every test starts with the folder empty and the log quiet, while the folder itself
 * stays in place after the suite because the store goes on using it.
 */
#include "tests/interface/localisation/Idiomas.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "flow/ArchivoDatos.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "tests/support/TestComponents.h"

namespace pruebas_idioma {

// The static is initialised on the first call and the same path is returned from then on. SetUp
// makes that call before a test body runs, so the folder is redirected before the test saves
// anything.
const std::filesystem::path& Idiomas::carpeta() {
    static const std::filesystem::path ruta = [] {
        // The process id keeps test programs running side by side out of each other's folder. The
        // path is static so that the exit handler, which cannot capture, can reach it; being built
        // before the handler is registered, it is destroyed after the handler has run.
        static const std::filesystem::path propia =
            std::filesystem::temp_directory_path() / ("encerrado-test-idioma-" + std::to_string(::getpid()));
        std::atexit([] {
            // With an error code remove_all reports failure instead of throwing, and an exception
            // leaving an exit handler would end the process through std::terminate.
            std::error_code ec;
            std::filesystem::remove_all(propia, ec);
        });
        platform::DataFolder::set(propia);
        // The save store keeps the folder it resolved first, which may be
        // another test's if one used the store before these ran.
        return encerrado::ArchivoDatos::archivo("i").parent_path();
    }();
    return ruta;
}

// Clearing the folder here, and not just after the suite, means a test does not depend on what an
// earlier one saved. These calls throw on failure, so a folder that cannot be emptied fails the
// test.
void Idiomas::SetUp() {
    platform::Log::setQuiet(true);
    testing_support::journal().clear();
    std::filesystem::remove_all(carpeta());
    std::filesystem::create_directories(carpeta());
}

void Idiomas::TearDown() { platform::Log::setQuiet(false); }

void Idiomas::TearDownTestSuite() {
    // Tests of other suites may save after these: empty the folder, keep it.
    std::error_code ec;
    std::filesystem::remove_all(carpeta(), ec);
    std::filesystem::create_directories(carpeta(), ec);
}

// Tells three states apart: no file gives nullopt, a readable text gives that text, and a file
// that does not load as a text gives the marker, so damage is not mistaken for absence.
std::optional<std::string> Idiomas::guardado() {
    if (!std::filesystem::exists(carpeta() / "i.dat")) return std::nullopt;
    return encerrado::ArchivoDatos::CargarString("i").value_or("<not a text>");
}

void Idiomas::guardar(const std::string& codigo) { encerrado::ArchivoDatos::GuardarString("i", codigo); }

void Idiomas::borrarGuardado() { std::filesystem::remove(carpeta() / "i.dat"); }

// It throws because it returns a reference and has nothing to return. GoogleTest reports the
// exception as a failure of the running test.
encerrado::ManagerIdioma& Idiomas::manager() {
    encerrado::ManagerIdioma* kept = encerrado::ManagerIdioma::managerIdioma.get();
    if (!kept) throw std::runtime_error("there is no kept ManagerIdioma");
    return *kept;
}

// Row order matters to the tests: Puerta must stay at index 1, and the second llave_roja must stay
// after the first.
const char* const Idiomas::arranque = R"({"objects": [
  {"name": "Idioma", "components": [{"type": "ManagerIdioma", "elementos": [
    {"key": "llave_roja", "español": "Llave roja", "ingles": "Red key"},
    {"key": "Puerta", "español": "Puerta", "ingles": "Door"},
    {"key": "llave_roja", "español": "Otra llave", "ingles": "Another key"}]}]}
]})";

// Tests find these objects by name, so the names must stay as they are. The list's options follow
// the language numbers, 0 for English and 1 for Español. Panel starts inactive, which leaves
// Titulo and Jugar as the two texts collected on load; a test counts on that number.
const char* const Idiomas::menu = R"({"objects": [
  {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
    {"name": "Titulo", "components": [{"type": "UiRect", "anchoredPosition": [0, -300], "size": [400, 40]},
      {"type": "Text", "text": "?"},
      {"type": "UI_Traducir", "TextoEspañol": "Encerrado", "TextoIngles": "Locked in"}]},
    {"name": "Jugar", "components": [{"type": "UiRect", "anchoredPosition": [0, -250], "size": [400, 40]},
      {"type": "Text"}, {"type": "UI_Traducir", "TextoEspañol": "Jugar", "TextoIngles": "Play"}]},
    {"name": "Panel", "active": false, "children": [
      {"name": "Ayuda", "components": [{"type": "UiRect", "size": [400, 40]},
        {"type": "Text"}, {"type": "UI_Traducir", "TextoEspañol": "Ayuda", "TextoIngles": "Help"}]}]},
    {"name": "Lista", "components": [
      {"type": "UiRect", "anchoredPosition": [300, -200], "size": [200, 40]}, {"type": "Image"},
      {"type": "Dropdown", "options": ["English", "Español"],
       "onValueChanged": [{"target": "/Lienzo/Lista", "component": "IdiomaSeleccion", "method": "CambiarIdioma"}]},
      {"type": "IdiomaSeleccion"}]},
    {"name": "BotonIngles", "components": [
      {"type": "UiRect", "anchoredPosition": [-300, 200], "size": [100, 50]}, {"type": "Image"},
      {"type": "BotonIdioma", "idioma": "Ingles", "checkOn": "OnIngles", "checkOff": "OffIngles",
       "botonContrario": "/Lienzo/BotonEspañol"}],
     "children": [{"name": "OnIngles"}, {"name": "OffIngles"}]},
    {"name": "BotonEspañol", "components": [
      {"type": "UiRect", "anchoredPosition": [-100, 200], "size": [100, 50]}, {"type": "Image"},
      {"type": "BotonIdioma", "idioma": "Español", "checkOn": "OnEspañol", "checkOff": "OffEspañol",
       "botonContrario": "/Lienzo/BotonIngles"}],
     "children": [{"name": "OnEspañol"}, {"name": "OffEspañol"}]}
  ]},
  {"name": "Cartel", "components": [{"type": "ActivacionPorIdioma", "idioma": "Español"}], "children": [
    {"name": "CartelEs", "components": [{"type": "Probe", "label": "es"}]},
    {"name": "Segundo"}]},
  {"name": "Letrero", "components": [{"type": "ActivacionPorIdioma", "idioma": 0}], "children": [
    {"name": "LetreroEn", "components": [{"type": "Probe", "label": "en"}]}]},
  {"name": "SinHijos", "components": [{"type": "ActivacionPorIdioma", "idioma": "Español"}]}
]})";

}  // namespace pruebas_idioma
