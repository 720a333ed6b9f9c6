// The navigation mesh of a house-sized level: building it when a scene
// loads, and one navigation update of an agent walking across it.
#include <benchmark/benchmark.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ShapeSource.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/NavigationModule.h"

namespace {

using platform::vec3;

// Supplies its box straight through ShapeSource as a static, non-trigger shape, so the level needs
// no collider and no physics module.
class Block : public platform::Component, public platform::ShapeSource {
public:
    vec3 size{1};
    void appendWorldTriangles(std::vector<vec3>& out) const override {
        // Half extents, because the corners are laid out around the block's own origin before its
        // transform places them in the world.
        const vec3 h = size * 0.5f;
        vec3 p[8];
        // The bits of i choose the side on each axis: bit 0 is x, bit 1 is y, bit 2 is z. Corner 5
        // (binary 101) is (h.x, -h.y, h.z).
        for (int i = 0; i < 8; ++i)
            p[i] = transform().transformPoint({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
        // Corners run around each face's edge, so the split below along the first and third is
        // valid. All six wind alike: the cross product of a triangle's first two edges points into
        // the box.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        // Appends 36 vertices, three per triangle without indices, and keeps what out already
        // holds.
        for (auto& f : faces) out.insert(out.end(), {p[f[0]], p[f[1]], p[f[2]], p[f[0]], p[f[2]], p[f[3]]});
    }
    bool isTriggerShape() const override { return false; }
    bool isStaticShape() const override { return true; }
};

// A 24 by 24 metre storey cut into a grid of 4 by 4 rooms with doorways.
void buildHouse(platform::Engine& engine) {
    // Looked up by name, so the project must be set on the engine before this runs.
    const int floorLayer = engine.project().layer("PisoAgente");
    auto block = [&](const char* name, vec3 at, vec3 size, int layer) {
        auto& o = engine.createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(at);
        o.addComponent<Block>()->size = size;
    };
    // The centre lies half the thickness below zero, which puts the walking surface at y = 0.
    block("Piso", {0, -0.05f, 0}, {24, 0.1f, 24}, floorLayer);
    // i picks a wall line (x or z at -12, -6, 0, 6, 12) and k the span along it.
    for (int i = -2; i <= 2; ++i) {
        for (int k = -3; k < 3; ++k) {
            // A wall of each 6 m span, with a 1.2 m doorway in the middle.
            const float c = k * 6.0f + 3.0f;
            // With k = 0, c is 3 and the two pieces cover 0 to 2.1 and 3.9 to 6, leaving the
            // opening between them.
            block("Muro", {i * 6.0f, 1.25f, c - 1.95f}, {0.2f, 2.5f, 2.1f}, 8);
            block("Muro", {i * 6.0f, 1.25f, c + 1.95f}, {0.2f, 2.5f, 2.1f}, 8);
            block("Muro", {c - 1.95f, 1.25f, i * 6.0f}, {2.1f, 2.5f, 0.2f}, 8);
            block("Muro", {c + 1.95f, 1.25f, i * 6.0f}, {2.1f, 2.5f, 0.2f}, 8);
        }
    }
}

platform::Project houseProject() {
    platform::Project p;
    p.setLayer(8, "Estatico");
    p.setLayer(17, "PisoAgente");
    return p;
}

void NavigationBuildOfAHouse(benchmark::State& state) {
    platform::Log::setQuiet(true);
    platform::Engine engine;
    engine.setProject(houseProject());
    platform::installNavigation(engine);
    buildHouse(engine);
    auto* mesh = engine.subsystem<platform::NavigationMesh>();
    for (auto _ : state) benchmark::DoNotOptimize(mesh->build());
}
BENCHMARK(NavigationBuildOfAHouse)->Unit(benchmark::kMillisecond);

void NavigationUpdateOfOneAgent(benchmark::State& state) {
    platform::Log::setQuiet(true);
    platform::Engine engine;
    engine.setProject(houseProject());
    platform::installNavigation(engine);
    buildHouse(engine);
    auto* mesh = engine.subsystem<platform::NavigationMesh>();
    // Built before the timed loop, so only the agent's own work is measured.
    mesh->build();
    auto& walker = engine.createObject("Enemigo");
    auto* agent = walker.addComponent<platform::NavigationAgent>();
    agent->warp({-10, 0, -10});
    bool there = false;
    for (auto _ : state) {
        // A new path is asked for only on arrival, so the cost of requesting one is spread over
        // the many updates of the walk.
        if (!agent->pathPending() && agent->remainingDistance() <= 0.1f) {
            agent->setDestination(there ? vec3(-10, 0, -10) : vec3(10, 0, 10));
            there = !there;
        }
        agent->update(*mesh, 1.0f / 60.0f);
    }
}
BENCHMARK(NavigationUpdateOfOneAgent);

}  // namespace
