// libFuzzer target for scene files: the loader over any JSON text, in a small
// project with two component classes (and the skinned renderer, whose parts
// are read by a reader of their own) and a few templates (one that includes
// another twice, one that includes itself). Besides not crashing or running
// out of memory, a scene loads exactly when it has no errors.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

// Has a field for each kind of value a scene can set here: numbers, a flag, text, a vector, an
// object reference and lists of two kinds. The names given in declare are the JSON keys the
// templates use, such as "entero".
class Cosa : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Cosa>& c) {
        c.field("entero", &Cosa::entero)
            .field("real", &Cosa::real)
            .field("bandera", &Cosa::bandera)
            .field("texto", &Cosa::texto)
            .field("punto", &Cosa::punto)
            .field("objeto", &Cosa::objeto)
            .field("numeros", &Cosa::numeros)
            .field("objetos", &Cosa::objetos);
    }
    int entero = 0;
    float real = 0;
    bool bandera = false;
    std::string texto;
    platform::vec3 punto{0};
    platform::Ref<platform::SceneObject> objeto;
    std::vector<int> numeros;
    std::vector<platform::Ref<platform::SceneObject>> objetos;
};

// Refers to a component by its class, where Cosa refers to scene objects, so the loader has to
// resolve both kinds of reference.
class Otra : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Otra>& c) { c.field("cosa", &Otra::cosa); }
    platform::Ref<Cosa> cosa;
};

void put(const std::filesystem::path& file, const char* text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Builds the engine on the first call and returns the same one afterwards, so the templates are
// written and the classes registered once per process. The engine is never deleted, and its state
// carries over from one input to the next.
platform::Engine& engine() {
    static platform::Engine* e = [] {
        platform::Log::setQuiet(true);
        // The process id keeps fuzzers running side by side from sharing a folder. The path is
        // static so that the exit handler can use it without a capture; it is constructed before
        // the handler is registered, so it is destroyed after the handler has run.
        static const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("encerrado-scene-fuzz-" + std::to_string(::getpid()));
        put(root / "templates/hoja.json",
            R"({"name": "Hoja", "components": [{"type": "Cosa", "entero": 1}], "children": [{"name": "Pomo"}]})");
        put(root / "templates/puerta.json",
            R"({"name": "Puerta", "tag": "Puerta", "children": [{"template": "templates/hoja.json"},
                {"template": "templates/hoja.json", "name": "Otra hoja"}]})");
        // Includes multiply: two doors with two leaves each make four copies of hoja.json from
        // this one template.
        put(root / "templates/doble.json",
            R"({"name": "Doble", "children": [{"template": "templates/puerta.json"}, {"template": "templates/puerta.json"}]})");
        // Expanding this template never ends by itself, so the loader has to stop it.
        put(root / "templates/bucle.json", R"({"name": "Bucle", "children": [{"template": "templates/bucle.json"}]})");
        std::atexit([] {
            // The overload that takes an error code does not throw for a file system error, which
            // would end the process if it escaped an exit handler.
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        });
        // These names are what a "type" entry in the JSON is matched against, as in hoja.json, so
        // they must be registered before a scene is loaded.
        platform::ClassRegistry::global().add<Cosa>("Cosa");
        platform::ClassRegistry::global().add<Otra>("Otra");
        platform::ClassRegistry::global().add<platform::SkinnedMeshRenderer>("SkinnedMeshRenderer");
        platform::EngineOptions options;
        options.assets = root;
        options.headless = true;
        auto* made = new platform::Engine(options);
        platform::Project project;
        project.setLayer(8, "Estatico");
        project.addTag("Puerta");
        project.setScenes({"Fuzz"});
        made->setProject(project);
        return made;
    }();
    return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::Engine& e = engine();
    std::vector<std::string> errors;
    const auto json = platform::JsonFile::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", errors);
    if (!json) {
        if (errors.empty()) std::abort();
        return 0;
    }
    const bool loaded = e.scenes().loadDataNow(*json, "Fuzz");
    // Aborts in both mismatched cases: a load that succeeded but left errors, and one that failed
    // without giving any. As the engine is shared, lastErrors must describe this load alone.
    if (loaded != e.scenes().lastErrors().empty()) std::abort();
    return 0;
}
