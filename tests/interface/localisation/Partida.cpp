/*
 * Runs the game without a window for the localisation tests. The constructor builds an engine over
 * the game's assets and installs the interface; after that a test loads scenes written as JSON,
 * advances frames, presses objects and reads back what they show. A scene has to be loaded before
 * anything can be found in it, and the presses and readers find their object by name. Failures are
 * reported to the running test from inside these methods.
 */
#include "tests/interface/localisation/Partida.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "interface/Interface.h"
#include "platform/core/JsonFile.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/InterfaceModule.h"
#include "platform/ui/InterfaceSystem.h"
#include "platform/ui/Text.h"
#include "tests/support/TestComponents.h"

namespace pruebas_idioma {

namespace {
// The game's own assets, as the engine fixture finds them.
std::string carpetaRecursos() {
    // A variable that is set but empty counts as unset, so the path built into the program is
    // used.
    if (const char* env = std::getenv("ENCERRADO_ASSETS"); env && *env) return env;
    return ENCERRADO_ASSETS_DIR;
}
}  // namespace

Partida::Partida() {
    testing_support::registerTestComponents();
    platform::EngineOptions options;
    options.assets = carpetaRecursos();
    options.headless = true;
    engine_ = std::make_unique<platform::Engine>(options);
    std::vector<std::string> errors;
    auto project = platform::Project::load(std::filesystem::path(carpetaRecursos()) / "project.json", errors);
    // ADD_FAILURE marks the test as failed and goes on; an ASSERT would not compile here, since a
    // constructor cannot return a value.
    for (auto& e : errors) ADD_FAILURE() << e;
    if (project) engine_->setProject(std::move(*project));
    platform::installInterface(*engine_);
    encerrado::installInterfaceClasses(*engine_);
}

// Members are destroyed in reverse order, so the engine goes while the log capture still exists.
Partida::~Partida() = default;

void Partida::cargar(const std::string& json, const std::string& nombre) {
    std::vector<std::string> errors;
    auto data = platform::JsonFile::parse(json, "(test scene)", errors);
    ASSERT_TRUE(data) << (errors.empty() ? "" : errors.front());
    // The result is kept until the load errors have been reported, because the ASSERT below leaves
    // the method.
    const bool ok = engine_->scenes().loadDataNow(*data, nombre);
    for (auto& e : engine_->scenes().lastErrors()) ADD_FAILURE() << e;
    ASSERT_TRUE(ok);
}

// Returns the parse errors or, if the text parses, those of the load. Nothing here fails the test,
// so bad scenes can be checked.
std::vector<std::string> Partida::errores(const std::string& json) {
    std::vector<std::string> errors;
    auto data = platform::JsonFile::parse(json, "(test scene)", errors);
    if (!data) return errors;
    engine_->scenes().loadDataNow(*data, "Prueba");
    return engine_->scenes().lastErrors();
}

void Partida::arrancar(const std::string& arranque, const std::string& menu) {
    cargar(arranque, "Arranque");
    paso();
    cargar(menu, "EscenaMenu");
    paso();
}

void Partida::paso(int frames) {
    // Each frame advances 0.02 seconds, so paso(5) is a tenth of a second.
    for (int i = 0; i < frames; ++i) engine_->runFrame(0.02);
}

void Partida::presionar(const std::string& nombre) {
    platform::SceneObject* o = buscar(nombre);
    ASSERT_NE(o, nullptr) << nombre;
    std::string problem;
    ASSERT_TRUE(engine_->subsystem<platform::ui::InterfaceSystem>()->press(*o, problem)) << problem;
    paso();
}

platform::SceneObject* Partida::buscar(const std::string& nombre) {
    platform::SceneObject* found = nullptr;
    engine_->forEachObject(
        [&](platform::SceneObject& o) {
            // The first match is kept; the walk still goes through the remaining objects.
            if (!found && o.name() == nombre) found = &o;
        },
        true);
    return found;
}

std::string Partida::texto(const std::string& nombre) {
    auto* t = componente<platform::ui::Text>(nombre);
    EXPECT_NE(t, nullptr) << nombre;
    return t ? t->text : "<no text>";
}

bool Partida::visible(const std::string& nombre) {
    platform::SceneObject* o = buscar(nombre);
    EXPECT_NE(o, nullptr) << nombre;
    // An object that is itself active but sits under an inactive parent counts as not visible.
    return o && o->activeInHierarchy();
}

}  // namespace pruebas_idioma
