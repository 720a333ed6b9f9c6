/*
 * Brings up an engine in stages: data folder and quiet log first, then the engine, its project,
 * the game's own setup and last the scene. A project or scene that fails to load ends the work
 * with a null result, and an engine already built is destroyed on that way out.
 */
#include "bench/game/GameScene.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace bench {

std::unique_ptr<platform::Engine> loadGameScene() {
    // Static, so later loads in the same process share one folder; the process id in its name
    // keeps two runs at once apart.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("encerrado-bench-" + std::to_string(::getpid()));
    platform::DataFolder::set(folder);
    platform::Log::setQuiet(true);
    platform::EngineOptions options;
    options.assets = ENCERRADO_ASSETS_DIR;
    options.headless = true;
    auto engine = std::make_unique<platform::Engine>(options);
    std::vector<std::string> errors;
    auto project = platform::Project::load(std::filesystem::path(ENCERRADO_ASSETS_DIR) / "project.json", errors);
    if (!project) {
        std::fprintf(stderr, "project.json: %s\n", errors.empty() ? "unreadable" : errors.front().c_str());
        return nullptr;
    }
    engine->setProject(std::move(*project));
    encerrado::setupGame(*engine, platform::CommandLine{});
    if (!engine->scenes().loadFileNow("scenes/EscenaJuego.json", "EscenaJuego")) {
        for (auto& e : engine->scenes().lastErrors()) std::fprintf(stderr, "%s\n", e.c_str());
        return nullptr;
    }
    return engine;
}

}  // namespace bench
