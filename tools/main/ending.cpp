// encerrado_ending: a picture of the ending in the house, for the README. It
// opens the game scene in a window (under Xvfb: xvfb-run -a -s "-screen 0
// 1280x720x24"), lets the eyes open, opens the final door as its last lock
// would, and writes the frame a given time into the ending (by default the
// exit's end sign).
//   encerrado_ending --out docs/final.png [--at SECONDS]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSetup.h"
#include "platform/ads/AdService.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "world/puzzles/PuertaFinal.h"

#ifndef ENCERRADO_ASSETS_DIR
#define ENCERRADO_ASSETS_DIR "assets"
#endif

namespace {

constexpr double dt = 0.02;
// The eyelids are open and the player can move by then.
constexpr double despertar = 7;
// The menu comes back about 21.5 s after the door opens.
constexpr double duracion_maxima = 21;

int usage() {
    std::fprintf(stderr, "usage: encerrado_ending --out FILE.png [--at SECONDS into the ending, 0 to %g]\n",
                 duracion_maxima);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    double at = 17;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return usage();
        if (arg == "--out") {
            out = argv[i + 1];
        } else if (arg == "--at") {
            std::size_t used = 0;
            try {
                at = std::stod(argv[i + 1], &used);
            } catch (...) {
                return usage();
            }
            if (argv[i + 1][used] != '\0' || !std::isfinite(at) || at < 0 || at > duracion_maxima) return usage();
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();

    std::vector<std::string> errors;
    const std::filesystem::path assets = ENCERRADO_ASSETS_DIR;
    auto project = platform::Project::load(assets / "project.json", errors);
    if (!project) {
        for (const auto& e : errors) std::fprintf(stderr, "encerrado_ending: %s\n", e.c_str());
        return 1;
    }
    platform::Log::setQuiet(true);
    platform::EngineOptions options;
    options.assets = assets;
    options.headless = false;
    options.seed = 1;
    platform::Engine engine(options);
    engine.setProject(std::move(*project));
    encerrado::setupGame(engine, platform::CommandLine{});
    auto* renderer = engine.subsystem<platform::Renderer>();
    auto* window = engine.subsystem<platform::Window>();
    if (!renderer || !renderer->drawing() || !window) {
        std::fprintf(stderr, "encerrado_ending: no display\n");
        return 1;
    }
    window->setFramePacing(false);
    // No advertisement covers the picture.
    if (auto* ads = engine.subsystem<platform::AdService>())
        ads->script().setLoads(platform::AdUnit::Interstitial, platform::AdLoadOutcome::never());
    if (!engine.scenes().loadNow("EscenaJuego")) return 1;
    for (double t = 0; t < despertar; t += dt) engine.runFrame(dt);

    encerrado::PuertaFinal* puerta = encerrado::PuertaFinal::puertaFinal.get();
    if (!puerta) {
        std::fprintf(stderr, "encerrado_ending: the game scene has no final door\n");
        return 1;
    }
    puerta->abrir();
    for (double t = 0; t < at - dt / 2; t += dt) engine.runFrame(dt);
    renderer->requestScreenshot(out);
    engine.runFrame(dt);
    if (!std::filesystem::exists(out)) {
        std::fprintf(stderr, "encerrado_ending: %s was not written\n", out.string().c_str());
        return 1;
    }
    return 0;
}
