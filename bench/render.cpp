// A frame of the game's start view (the player's camera where EscenaJuego
// starts) at 1280x720 through the renderer, against the bare loop of
// bench/bare drawing the same meshes with one simple lit shader, frame for
// frame in the same run. Needs a display; under the software renderer run it as
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/dev/bench/bench_render
// With ENCERRADO_BENCH_FRAMES set to a folder, the last frame of each side is
// written there (engine.png, bare.png) to compare the look before and after a
// change.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "app/GameSetup.h"
#include "bench/bare/BareSceneDrawer.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the whole process (the software renderer's threads
// too): the work done, which a busy machine hides less than the clock does.
double processMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void GameStartViewAt1280x720(benchmark::State& state) {
    Log::setQuiet(true);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::vector<std::string> errors;
    auto project = Project::load(std::filesystem::path(ENCERRADO_ASSETS_DIR) / "project.json", errors);
    if (!project) {
        state.SkipWithError("the project file cannot be read");
        return;
    }
    EngineOptions options;
    options.assets = ENCERRADO_ASSETS_DIR;
    options.headless = false;
    Engine engine(options);
    engine.setProject(std::move(*project));
    encerrado::setupGame(engine, CommandLine{});
    Window* window = engine.subsystem<Window>();
    Renderer* renderer = engine.subsystem<Renderer>();
    if (!window || !window->isOpen() || !renderer || !renderer->drawing()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    window->setFramePacing(false);
    if (!engine.scenes().loadNow("EscenaJuego")) {
        state.SkipWithError("EscenaJuego does not load");
        return;
    }
    // A few frames so that everything is uploaded and the player stands.
    for (int i = 0; i < 5; ++i) engine.runFrame(1.0 / 60.0);
    Camera* camera = Camera::current(engine);
    if (!camera) {
        state.SkipWithError("no camera");
        return;
    }
    bench::BareSceneDrawer bare(engine);
    const glm::ivec2 size = renderer->frameSize();
    const glm::mat4 view = camera->viewMatrix(),
                    projection = camera->projectionMatrix(static_cast<float>(size.x) / static_cast<float>(size.y));

    // Frame for frame, so that a busy machine weighs on both alike.
    double engineMs = 0, bareMs = 0, engineCpu = 0, bareCpu = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        double cpu = processMilliseconds();
        renderer->render();
        renderer->frameRendered();
        window->frameEnded();
        glFinish();
        engineMs += millisecondsSince(start);
        engineCpu += processMilliseconds() - cpu;

        start = Clock::now();
        cpu = processMilliseconds();
        bare.draw(view, projection, camera->transform().position(), size.x, size.y);
        window->frameEnded();
        glFinish();
        bareMs += millisecondsSince(start);
        bareCpu += processMilliseconds() - cpu;
    }
    if (const char* folder = std::getenv("ENCERRADO_BENCH_FRAMES"); folder && *folder) {
        std::string error;
        renderer->render();
        renderer->frameRendered();
        if (!renderer->writeScreenshot(std::filesystem::path(folder) / "engine.png", true, error))
            std::fprintf(stderr, "engine.png: %s\n", error.c_str());
        window->frameEnded();
        bare.draw(view, projection, camera->transform().position(), size.x, size.y);
        if (!renderer->writeScreenshot(std::filesystem::path(folder) / "bare.png", true, error))
            std::fprintf(stderr, "bare.png: %s\n", error.c_str());
        window->frameEnded();
    }
    const auto n = static_cast<double>(state.iterations());
    const FrameRecord& frame = renderer->lastFrame();
    state.counters["engine_ms"] = engineMs / n;
    state.counters["bare_ms"] = bareMs / n;
    state.counters["ratio"] = engineMs / std::max(bareMs, 1e-9);
    state.counters["engine_cpu_ms"] = engineCpu / n;
    state.counters["bare_cpu_ms"] = bareCpu / n;
    state.counters["cpu_ratio"] = engineCpu / std::max(bareCpu, 1e-9);
    state.counters["draws"] = frame.drawCalls;
    state.counters["bare_draws"] = bare.drawCalls();
    state.counters["triangles"] = static_cast<double>(frame.triangles);
    state.counters["lights_per_draw"] = static_cast<double>(frame.lightsGiven) / std::max(frame.drawCalls, 1);
    state.counters["bare_triangles"] = static_cast<double>(bare.triangles());
    state.counters["quads"] = static_cast<double>(engine.overlay().interface().size() + engine.overlay().top().size());
    state.counters["bare_quads"] = bare.overlayQuads();
    state.counters["width"] = size.x;
    state.counters["height"] = size.y;
}
BENCHMARK(GameStartViewAt1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
