// One physics step of a house-sized static level with 100 dynamic props:
// props falling and tumbling onto each other, and props at rest.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace {

using platform::vec3;

// A 24 by 24 metre storey of 4 by 4 rooms, with a detailed triangle-mesh
// floor (a low ripple of 7,200 triangles) under the walls and furniture.
void buildHouse(platform::Engine& engine) {
    auto block = [&](vec3 at, vec3 size) {
        auto& o = engine.createObject("Bloque");
        o.transform().setPosition(at);
        o.addComponent<platform::BoxCollider>()->setSize(size);
    };
    auto mesh = std::make_shared<platform::CollisionMesh>();
    const int cells = 60;
    const float step = 24.0f / cells;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            mesh->vertices.emplace_back(-12 + x * step, 0.02f * std::sin(x * 0.7f) * std::cos(z * 0.5f), -12 + z * step);
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
        }
    engine.createObject("Piso").addComponent<platform::MeshCollider>()->setMesh(mesh);
    for (int i = 0; i <= 4; ++i) {
        const float at = -12 + 6.0f * i;
        if (i == 0 || i == 4) {
            block(vec3(at, 1.25f, 0), vec3(0.2f, 2.5f, 24));
            block(vec3(0, 1.25f, at), vec3(24, 2.5f, 0.2f));
            continue;
        }
        for (int j = 0; j < 4; ++j) {
            const float mid = -12 + 6.0f * j + 3;
            // Each inner wall segment leaves a doorway of 1.2 m.
            block(vec3(at, 1.25f, mid - 1.8f), vec3(0.2f, 2.5f, 2.4f));
            block(vec3(at, 1.25f, mid + 1.8f), vec3(0.2f, 2.5f, 2.4f));
            block(vec3(mid - 1.8f, 1.25f, at), vec3(2.4f, 2.5f, 0.2f));
            block(vec3(mid + 1.8f, 1.25f, at), vec3(2.4f, 2.5f, 0.2f));
        }
    }
    for (int r = 0; r < 16; ++r) {
        const vec3 room(-9 + 6.0f * (r % 4), 0, -9 + 6.0f * (r / 4));
        block(room + vec3(1.5f, 0.4f, 1.5f), vec3(1.2f, 0.8f, 0.6f));   // a table
        block(room + vec3(-2, 1, -2.3f), vec3(1.5f, 2, 0.5f));          // a wardrobe
    }
}

std::vector<platform::RigidBody*> addProps(platform::Engine& engine, int count) {
    std::vector<platform::RigidBody*> props;
    for (int i = 0; i < count; ++i) {
        auto& o = engine.createObject("Objeto");
        o.addComponent<platform::BoxCollider>()->setSize(i % 2 ? vec3(0.3f) : vec3(0.4f, 0.2f, 0.3f));
        props.push_back(o.addComponent<platform::RigidBody>());
    }
    return props;
}

// Piles of props over the room centres, so that they land on each other.
void dropProps(const std::vector<platform::RigidBody*>& props) {
    for (size_t i = 0; i < props.size(); ++i) {
        const int room = static_cast<int>(i % 16);
        const vec3 at(-9 + 6.0f * (room % 4) + 0.1f * (i % 3), 0.5f + 0.4f * static_cast<float>(i / 16), -9 + 6.0f * (room / 4));
        props[i]->transform().setPositionAndRotation(at, platform::quat(1, 0, 0, 0));
        props[i]->setVelocity(vec3(0));
        props[i]->setAngularVelocity(vec3(0));
    }
}

void PhysicsStepFallingProps(benchmark::State& state) {
    platform::Log::setQuiet(true);
    platform::Engine engine;
    platform::installPhysics(engine);
    buildHouse(engine);
    auto props = addProps(engine, static_cast<int>(state.range(0)));
    auto& world = *platform::PhysicsWorld::of(engine);
    dropProps(props);
    int steps = 0;
    for (auto _ : state) {
        // A second and a half of falling and tumbling, then again from the top.
        if (++steps % 75 == 0) {
            state.PauseTiming();
            dropProps(props);
            state.ResumeTiming();
        }
        world.simulate();
        world.dispatchContacts();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsStepFallingProps)->Arg(100)->Unit(benchmark::kMicrosecond);

void PhysicsStepRestingProps(benchmark::State& state) {
    platform::Log::setQuiet(true);
    platform::Engine engine;
    platform::installPhysics(engine);
    buildHouse(engine);
    auto props = addProps(engine, static_cast<int>(state.range(0)));
    auto& world = *platform::PhysicsWorld::of(engine);
    dropProps(props);
    for (int i = 0; i < 400; ++i) world.simulate();
    for (auto _ : state) {
        world.simulate();
        world.dispatchContacts();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsStepRestingProps)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
