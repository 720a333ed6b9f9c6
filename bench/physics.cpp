// Physics steps of a house-sized static level with dynamic props, through the
// engine's physics layer and through the bare Bullet program on the same data
// (bench/bare), with the ratio of the two printed at the end of the run; and
// a whole frame with the navigation of one agent.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "bench/bare/BareBulletWorld.h"
#include "bench/bare/PropScene.h"
#include "bench/bare/RunTimes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

using bench::PropScene;
using platform::vec3;

// The scene as the game's scene loader builds it: one object per block and
// per prop, put in place before its components.
std::vector<platform::RigidBody*> build(platform::Engine& engine, const PropScene& scene) {
    auto mesh = std::make_shared<platform::CollisionMesh>();
    mesh->vertices = scene.floorVertices;
    mesh->triangles = scene.floorTriangles;
    auto& floor = engine.createObject("Piso");
    floor.setLayer(std::max(0, engine.project().layer("PisoAgente")));
    floor.addComponent<platform::MeshCollider>()->setMesh(mesh);
    for (const PropScene::Block& b : scene.blocks) {
        auto& o = engine.createObject("Bloque");
        o.transform().setPosition(b.at);
        o.addComponent<platform::BoxCollider>()->setSize(b.size);
    }
    std::vector<platform::RigidBody*> props;
    for (const PropScene::Prop& p : scene.props) {
        auto& o = engine.createObject("Objeto");
        o.transform().setPosition(p.rest);
        o.addComponent<platform::BoxCollider>()->setSize(p.size);
        auto* body = o.addComponent<platform::RigidBody>();
        body->setMass(PropScene::propMass);
        body->setAngularDamping(PropScene::angularDamping);
        props.push_back(body);
    }
    return props;
}

void place(const std::vector<platform::RigidBody*>& props, const PropScene& scene, bool dropped) {
    for (size_t i = 0; i < props.size(); ++i) {
        props[i]->transform().setPositionAndRotation(dropped ? scene.props[i].drop : scene.props[i].rest,
                                                     platform::quat(1, 0, 0, 0));
        props[i]->setVelocity(vec3(0));
        props[i]->setAngularVelocity(vec3(0));
    }
}

// A step of the resting props, once they have settled for eight seconds.
constexpr int settlingSteps = 400;
// Falling props are dropped again after a second and a half.
constexpr int fallingSteps = 75;

void EngineRestingProps(benchmark::State& state) {
    platform::Log::setQuiet(true);
    const PropScene scene = PropScene::house(static_cast<int>(state.range(0)));
    platform::Engine engine;
    platform::installPhysics(engine);
    auto props = build(engine, scene);
    auto& world = *platform::PhysicsWorld::of(engine);
    place(props, scene, false);
    for (int i = 0; i < settlingSteps; ++i) world.simulate();
    for (auto _ : state) {
        world.simulate();
        world.dispatchContacts();
    }
    state.SetItemsProcessed(state.iterations());
    int awake = 0;
    for (auto* p : props) awake += p->isSleeping() ? 0 : 1;
    state.counters["awake"] = awake;
}

void BulletRestingProps(benchmark::State& state) {
    const PropScene scene = PropScene::house(static_cast<int>(state.range(0)));
    bench::BareBulletWorld world(scene);
    world.placeProps(false);
    for (int i = 0; i < settlingSteps; ++i) world.step();
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations());
    state.counters["awake"] = world.awakeProps();
}

void EngineFallingProps(benchmark::State& state) {
    platform::Log::setQuiet(true);
    const PropScene scene = PropScene::house(static_cast<int>(state.range(0)));
    platform::Engine engine;
    platform::installPhysics(engine);
    auto props = build(engine, scene);
    auto& world = *platform::PhysicsWorld::of(engine);
    place(props, scene, true);
    int steps = 0;
    for (auto _ : state) {
        if (++steps % fallingSteps == 0) {
            state.PauseTiming();
            place(props, scene, true);
            state.ResumeTiming();
        }
        world.simulate();
        world.dispatchContacts();
    }
    state.SetItemsProcessed(state.iterations());
}

void BulletFallingProps(benchmark::State& state) {
    const PropScene scene = PropScene::house(static_cast<int>(state.range(0)));
    bench::BareBulletWorld world(scene);
    world.placeProps(true);
    int steps = 0;
    for (auto _ : state) {
        if (++steps % fallingSteps == 0) {
            state.PauseTiming();
            world.placeProps(true);
            state.ResumeTiming();
        }
        world.step();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(EngineRestingProps)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletRestingProps)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFallingProps)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BulletFallingProps)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A whole frame of the engine at 60 frames a second over the same house:
// the physics steps of the frame with 100 props tumbling, and one navigation
// agent walking from one corner of the storey to the other and back.
void FrameOfPhysicsAndNavigation(benchmark::State& state) {
    platform::Log::setQuiet(true);
    const PropScene scene = PropScene::house(100);
    platform::Engine engine;
    platform::Project project;
    project.setLayer(17, "PisoAgente");
    engine.setProject(project);
    platform::installPhysics(engine);
    platform::installNavigation(engine);
    auto props = build(engine, scene);
    place(props, scene, true);
    engine.subsystem<platform::NavigationMesh>()->build();
    auto* agent = engine.createObject("Enemigo").addComponent<platform::NavigationAgent>();
    agent->warp({-10, 0, -10});
    bool there = false;
    int frames = 0;
    for (auto _ : state) {
        if (!agent->pathPending() && agent->remainingDistance() <= 0.1f) {
            agent->setDestination(there ? vec3(-10, 0, -10) : vec3(10, 0, 10));
            there = !there;
        }
        if (++frames % 90 == 0) {
            state.PauseTiming();
            place(props, scene, true);
            state.ResumeTiming();
        }
        engine.runFrame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FrameOfPhysicsAndNavigation)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then the time of each engine benchmark over that
// of its bare Bullet twin ("EngineX/n" against "BulletX/n").
class RatioReporter : public bench::RunTimes {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        bool header = false;
        for (const auto& [name, time] : times) {
            if (name.rfind("Engine", 0) != 0) continue;
            auto twin = times.find("Bullet" + name.substr(6));
            if (twin == times.end() || !(twin->second.cpu > 0)) continue;
            const double engine = time.cpu, bare = twin->second.cpu;
            if (!header) std::printf("\n%-28s %12s %12s %8s\n", "engine against bare Bullet", "engine", "Bullet", "ratio");
            header = true;
            std::printf("%-28s %12.1f %12.1f %8.2f\n", name.substr(6).c_str(), engine, bare, engine / bare);
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
