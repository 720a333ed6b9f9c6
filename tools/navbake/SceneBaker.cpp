/*
 * Loads each scene of the project in a headless engine, takes the navigation bake that results and
 * writes it to its own file, with a manifest giving each file's input hash and polygon count. The
 * first error ends the whole run: files already written stay, but the manifest is not rewritten
 * and stale files are not cleared.
 */
#include "tools/navbake/SceneBaker.h"

#include <cstdio>
#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationBake.h"
#include "platform/navigation/NavigationMesh.h"
#include "tools/common/AtomicFile.h"
#include "tools/common/OutputFolder.h"

namespace tools::navbake {

bool SceneBaker::bakeAll(const std::filesystem::path& assets, const std::filesystem::path& out, std::string& error) {
    std::vector<std::string> errors;
    auto project = platform::Project::load(assets / "project.json", errors);
    if (!project) {
        error = errors.empty() ? "the project could not be read" : errors.front();
        return false;
    }
    OutputFolder folder(out);
    if (!folder.open(error)) return false;
    nlohmann::ordered_json manifest;
    manifest["format"] = {{"encoding", "recast polygon and detail meshes"}, {"version", platform::NavigationBake::version}};
    // Set to an object at once, so that a project with nothing to bake still gets {} here and not
    // null.
    manifest["scenes"] = nlohmann::ordered_json::object();
    platform::Log::setQuiet(true);
    for (const std::string& scene : project->scenes()) {
        // A fresh engine a scene, as the game starts one.
        platform::EngineOptions options;
        options.assets = assets;
        options.headless = true;
        platform::Engine engine(options);
        engine.setProject(*project);
        encerrado::setupGame(engine, platform::CommandLine{});
        auto* mesh = engine.subsystem<platform::NavigationMesh>();
        if (!mesh) {
            error = "the game has no navigation mesh";
            return false;
        }
        // Has to come before loadNow(), since the bake read further down is the outcome of that
        // load.
        mesh->setUseBaked(false);
        if (!engine.scenes().loadNow(scene)) {
            error = "scene '" + scene + "' did not load";
            for (auto& e : engine.scenes().lastErrors()) error += "\n  " + e;
            return false;
        }
        // A scene may load and its mesh still report an error, so this is tested before a null
        // bake is taken to mean an empty scene.
        if (!mesh->lastError().empty()) {
            error = mesh->lastError();
            return false;
        }
        const platform::NavigationBake* bake = mesh->bake();
        // A skipped scene gets no file and no manifest entry.
        if (!bake) continue;  // nothing walkable
        const std::string file = scene + ".navmesh";
        if (!AtomicFile::write(folder.path() / file, bake->encode(), error)) return false;
        folder.wrote(file);
        std::ostringstream hash;
        // Pads to 16 hex digits: 0x1a2b is written as 0000000000001a2b. setw lasts for one
        // insertion only, so it must stay in this chain.
        hash << std::hex << std::setw(16) << std::setfill('0') << bake->inputHash;
        manifest["scenes"][scene] = {{"file", file}, {"input", hash.str()}, {"polygons", bake->polyCount()}};
    }
    // The manifest comes last: once it is there, every file it names is complete.
    if (!AtomicFile::write(folder.manifest(), manifest.dump(2) + "\n", error)) return false;
    folder.removeStale();
    return true;
}

}  // namespace tools::navbake
