#include "platform/app/Program.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/app/CommandLine.h"
#include "platform/app/Script.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

#ifndef ENCERRADO_ASSETS_DIR
#define ENCERRADO_ASSETS_DIR "assets"
#endif

namespace platform {

namespace {
std::uint64_t drawSeed() {
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
    } catch (const std::exception&) {
        // No source of the system's own: the clock alone.
    }
    return seed;
}
}  // namespace

int Program::main(int argc, char** argv, const Setup& setup) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return run(args, setup);
}

int Program::run(const std::vector<std::string>& args, const Setup& setup) {
    std::string problem;
    const CommandLine cl = CommandLine::parse(args, problem);
    if (!problem.empty()) {
        std::fprintf(stderr, "encerrado: %s\n%s", problem.c_str(), CommandLine::usage());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }

    std::filesystem::path assets = ENCERRADO_ASSETS_DIR;
    if (const char* env = std::getenv("ENCERRADO_ASSETS"); env && *env) assets = env;
    if (cl.assets) assets = *cl.assets;

    std::vector<std::string> errors;
    auto project = Project::load(assets / "project.json", errors);
    if (!project) {
        for (auto& e : errors) std::fprintf(stderr, "encerrado: %s\n", e.c_str());
        return 1;
    }

    // The data folder: the command line, else the environment; the services
    // module falls back to the system's preference path.
    if (const char* env = std::getenv("ENCERRADO_DATA_DIR"); env && *env) DataFolder::set(env);
    if (cl.dataDir) DataFolder::set(*cl.dataDir);

    EngineOptions options;
    options.assets = assets;
    options.headless = cl.headless;
    // Headless runs repeat themselves; a game in its window places things
    // anew each run, and says how to repeat it.
    if (cl.seed) {
        options.seed = *cl.seed;
    } else if (!cl.headless) {
        options.seed = drawSeed();
        Log::info("seed " + std::to_string(options.seed) + " (--seed " + std::to_string(options.seed) +
                  " repeats this run)");
    }
    Engine engine(options);
    engine.setProject(std::move(*project));
    Script& script = engine.addSubsystem<Script>();
    if (setup) setup(engine, cl);
    // A module that cannot start (no display for the window) asks to quit.
    if (engine.quitRequested()) return 1;

    if (cl.script) {
        std::vector<std::string> warnings;
        if (!script.load(*cl.script, errors, warnings)) {
            for (auto& e : errors) std::fprintf(stderr, "encerrado: %s\n", e.c_str());
            return 2;
        }
        for (auto& w : warnings) Log::warning(w);
    }

    const bool loaded = cl.scene ? engine.scenes().loadNow(*cl.scene) : engine.scenes().loadNow(0);
    if (!loaded) {
        std::fprintf(stderr, "encerrado: the first scene could not be loaded\n");
        return 1;
    }

    // Without a window every frame has the same length; with one, frames
    // follow the clock, paced by the window waiting for the display.
    const bool fixedFrames = engine.options().headless;
    const double dt = cl.dt.value_or(1.0 / 60.0);
    long long frames = 0;
    auto last = std::chrono::steady_clock::now();
    while (!engine.quitRequested()) {
        if (cl.frames && frames >= *cl.frames) break;
        if (cl.seconds && engine.time().now() >= *cl.seconds - 1e-9) break;
        if (fixedFrames) {
            engine.runFrame(dt);
        } else {
            const auto now = std::chrono::steady_clock::now();
            const double elapsed = std::chrono::duration<double>(now - last).count();
            last = now;
            engine.runFrame(cl.dt ? dt : elapsed, !cl.dt);
        }
        ++frames;
    }
    return 0;
}

}  // namespace platform
