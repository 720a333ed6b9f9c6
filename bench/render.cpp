// Frames per second of a house-sized scene drawn at 1280x720: twelve rooms of
// walls, floors, ceilings and furniture, a lamp in each, fog, and the VHS
// pass. Needs a display; under the software renderer run it as
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/rel/bench/bench_render
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Fog.h"
#include "platform/render/FullScreenPass.h"
#include "platform/render/Light.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "platform/window/WindowModule.h"

namespace {

using namespace platform;

std::shared_ptr<Material> lit(Color c) {
    auto m = std::make_shared<Material>("Standard");
    m->setColor(c);
    return m;
}

void addBox(Engine& engine, const std::shared_ptr<Mesh>& box, vec3 at, vec3 size, std::shared_ptr<Material> m) {
    SceneObject& o = engine.createObject("Caja");
    o.transform().setPosition(at);
    o.transform().setLocalScale(size);
    auto* r = o.addComponent<MeshRenderer>();
    r->setMesh(box);
    r->setMaterials({std::move(m)});
}

void buildHouse(Engine& engine) {
    auto box = MeshPrimitives::make("box");
    auto wall = lit({0.45f, 0.42f, 0.38f, 1}), floor = lit({0.3f, 0.22f, 0.15f, 1}),
         wood = lit({0.4f, 0.26f, 0.14f, 1}), cloth = lit({0.25f, 0.1f, 0.1f, 1});
    const float room = 5, height = 3;
    for (int gx = 0; gx < 4; ++gx)
        for (int gz = 0; gz < 3; ++gz) {
            const vec3 c{gx * room, 0, gz * room};
            addBox(engine, box, c + vec3(0, -0.05f, 0), {room, 0.1f, room}, floor);
            addBox(engine, box, c + vec3(0, height, 0), {room, 0.1f, room}, wall);
            // Walls with a doorway gap on two sides.
            addBox(engine, box, c + vec3(-room / 2, height / 2, -1.5f), {0.1f, height, 2}, wall);
            addBox(engine, box, c + vec3(-room / 2, height / 2, 1.5f), {0.1f, height, 2}, wall);
            addBox(engine, box, c + vec3(-1.5f, height / 2, -room / 2), {2, height, 0.1f}, wall);
            addBox(engine, box, c + vec3(1.5f, height / 2, -room / 2), {2, height, 0.1f}, wall);
            for (int k = 0; k < 6; ++k) {
                const float a = static_cast<float>(k) * 1.1f;
                addBox(engine, box, c + vec3(std::cos(a) * 1.6f, 0.4f, std::sin(a) * 1.6f), {0.8f, 0.8f, 0.5f},
                       k % 2 ? wood : cloth);
            }
            SceneObject& lamp = engine.createObject("Lampara");
            lamp.transform().setPosition(c + vec3(0, height - 0.4f, 0));
            auto* l = lamp.addComponent<Light>();
            l->color = {1, 0.8f, 0.55f, 1};
            l->intensity = 1.6f;
            l->range = 7;
        }
    SceneObject& ambient = engine.createObject("Ambiente");
    ambient.addComponent<Light>()->kind = LightKind::Ambient;
    ambient.getComponent<Light>()->color = {0.05f, 0.05f, 0.07f, 1};
}

void HouseAt1280x720(benchmark::State& state) {
    Log::setQuiet(true);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    EngineOptions options;
    options.assets = ENCERRADO_ASSETS_DIR;
    options.headless = false;
    Engine engine(options);
    installWindow(engine);
    installRender(engine);
    Window* window = engine.subsystem<Window>();
    if (!window || !window->isOpen()) {
        state.SkipWithError("no window could be opened");
        return;
    }
    window->setFramePacing(false);
    buildHouse(engine);
    SceneObject& eye = engine.createObject("Camara");
    eye.transform().setPosition({2.5f, 1.6f, 2.5f});
    auto* camera = eye.addComponent<Camera>();
    camera->farClip = 40;
    auto* fog = eye.addComponent<Fog>();
    fog->start = 3;
    fog->end = 18;
    if (state.range(0)) {
        auto vhs = std::make_shared<Material>("Hidden/VHS");
        eye.addComponent<FullScreenPass>()->material.value = vhs;
    }
    float yaw = 0;
    for (auto _ : state) {
        yaw += 1.5f;
        eye.transform().setEulerAngles({0, yaw, 0});
        engine.runFrame(1.0 / 60.0);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawn"] = engine.subsystem<Renderer>()->lastFrame().renderersDrawn;
}
BENCHMARK(HouseAt1280x720)->ArgName("vhs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
