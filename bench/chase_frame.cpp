// A frame of the chase in the game scene (assets/scenes/EscenaJuego.json, set
// up as the game does): the enemy runs after the player down the ground
// floor's corridor, seeing him all the way, and each lap starts again before
// the catch. Measured three ways in one run: the game's frame with the
// chase, the game's frame of the same walk with the enemy switched off, and a
// bare program that does the chase's library work on the same data, recorded
// from the game: the same Bullet world stepped the same way with the enemy's
// body, bones and the player where the game had them, the agent's Detour
// queries, and the casts of the frame (the enemy's line of sight, the floor
// under his feet, his voice's occlusion line, the player's controller and
// view ray). The ratios are printed after all three have run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <unistd.h>

#include "app/GameSetup.h"
#include "bench/bare/BareChase.h"
#include "bench/bare/RunTimes.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Vista.h"

namespace {

using platform::vec3;

constexpr double frameSeconds = 1.0 / 60.0;
constexpr int warmUpFrames = 600;
// The recorded frames the bare program replays: several laps.
constexpr int recordedFrames = 1200;

// The corridor of the ground floor, west to east, and the lap on it.
constexpr float corredorZ = -0.25f;
constexpr float salidaEnemigo = -6.5f;
constexpr float salidaJugador = -2.5f;
constexpr float finJugador = 6.5f;
constexpr float velocidadJugador = 3.0f;  // a little slower than his chase
constexpr float distanciaDeVuelta = 1.8f;  // a lap ends before the catch (1.25 m)

std::unique_ptr<platform::Engine> loadGame() {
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

// The lap: the player walks east down the corridor with the enemy after him.
class Persecucion {
public:
    Persecucion(platform::Engine& engine, bool conEnemigo) : engine_(engine) {
        enemigo_ = engine.findObjectOfType<encerrado::Psicopata>();
        jugador_ = engine.findObject("Jugador");
        if (jugador_) capsula_ = jugador_->getComponent<platform::CapsuleCollider>();
        if (enemigo_ && !conEnemigo) enemigo_->object().setActive(false);
        enemigo_activo_ = conEnemigo && enemigo_;
    }

    bool ready() const { return jugador_ && capsula_ && (!enemigo_activo_ || enemigo_->nav_mesh_agent); }
    int laps() const { return laps_; }
    bool caught() const { return enemigo_activo_ && enemigo_->atacando; }

    void start() {
        x_ = salidaJugador;
        ++laps_;
        if (enemigo_activo_) {
            enemigo_->nav_mesh_agent->warp({salidaEnemigo, 0, corredorZ});
            enemigo_->transform().setRotation(platform::math::fromEuler(vec3(0, 90, 0)));
        }
        placePlayer();
    }

    void frame() {
        x_ += velocidadJugador * static_cast<float>(frameSeconds);
        placePlayer();
        engine_.runFrame(frameSeconds);
        const bool near = enemigo_activo_ &&
                          glm::distance(enemigo_->transform().position(), jugador_->transform().position()) <
                              distanciaDeVuelta;
        if (x_ >= finJugador || near) start();
    }

    platform::SceneObject* jugador() { return jugador_; }
    encerrado::Psicopata* enemigo() { return enemigo_activo_ ? enemigo_ : nullptr; }

private:
    void placePlayer() {
        // His feet on the corridor's floor, wherever his origin lies in his capsule.
        const vec3 pies(x_, 0, corredorZ);
        jugador_->transform().setRotation(platform::math::fromEuler(vec3(0, 90, 0)));
        jugador_->transform().setPosition(pies);
        jugador_->transform().setPosition(pies + (pies - capsula_->worldCenter()) +
                                          vec3(0, capsula_->worldHeight() / 2, 0));
    }

    platform::Engine& engine_;
    encerrado::Psicopata* enemigo_ = nullptr;
    platform::SceneObject* jugador_ = nullptr;
    const platform::CapsuleCollider* capsula_ = nullptr;
    bool enemigo_activo_ = false;
    float x_ = salidaJugador;
    int laps_ = 0;
};

// ---- What the bare program takes from the game -------------------------------------

bench::ChaseShape shapeOf(const platform::Collider& c) {
    const platform::ColliderDebugShape d = c.debugShape();
    return {d.kind, d.frame, d.size, d.triangles, d.trigger, c.object().layer()};
}

glm::mat4 poseOf(const platform::Transform& t) {
    return glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
}

struct Extraction {
    bench::ChaseData data;
    std::vector<const platform::RigidBody*> moving;
};

void extractScene(platform::Engine& engine, Extraction& out) {
    bench::ChaseData& d = out.data;
    auto* world = platform::PhysicsWorld::of(engine);
    for (int layer = 0; layer < 32; ++layer) d.masks[layer] = world->layerMatrix().maskFor(layer);
    d.stepSeconds = platform::PhysicsWorld::stepSeconds;
    d.substeps = platform::PhysicsWorld::substeps;
    d.gravityY = platform::PhysicsWorld::gravityY;
    d.frameSeconds = frameSeconds;
    std::map<const platform::RigidBody*, int> bodyIndex;
    auto* controller = engine.findObjectOfType<platform::FirstPersonController>();
    const platform::Collider* playerCapsule = controller ? controller->getComponent<platform::CapsuleCollider>() : nullptr;
    for (platform::Collider* c : engine.findObjectsOfType<platform::Collider>()) {
        if (!c->inWorld()) continue;
        const platform::RigidBody* body = c->attachedRigidBody();
        if (!body || c->isTrigger()) {
            if (c == playerCapsule) d.playerShape = static_cast<int>(d.statics.size());
            d.statics.push_back(shapeOf(*c));
            continue;
        }
        auto [it, added] = bodyIndex.emplace(body, static_cast<int>(d.bodies.size()));
        if (added) {
            d.bodies.push_back({body->mass(), body->isKinematic(), body->object().layer(), poseOf(body->transform()), {}});
            if (body->isKinematic()) {
                d.moving.push_back(it->second);
                out.moving.push_back(body);
            }
            if (playerCapsule && body == playerCapsule->attachedRigidBody()) d.playerBody = it->second;
        }
        d.bodies[static_cast<size_t>(it->second)].shapes.push_back(shapeOf(*c));
    }
    if (playerCapsule) {
        const auto* capsule = static_cast<const platform::CapsuleCollider*>(playerCapsule);
        d.capsuleRadius = capsule->worldRadius();
        d.capsuleHeight = capsule->worldHeight();
        d.playerMask = world->layerMatrix().maskFor(controller->object().layer());
    }
    if (auto* vista = engine.findObjectOfType<encerrado::Vista>()) {
        d.viewDistance = vista->distancia_minima;
        d.viewMask = engine.project().layerMask({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
    }
    d.sightMask = engine.project().layerMask({"Estatico", "EstaticoLigeroAlSonido", "Jugador", "Elemento",
                                              "ElementoConColision", "PisoAgente", "Techo"});
    d.occlusionMask = engine.project().layerMask({"Estatico", "ElementoConColision", "PisoAgente"});
    d.floorMask = engine.project().layerMask({"PisoAgente"});
    if (auto* mesh = engine.subsystem<platform::NavigationMesh>()) {
        d.navigationTriangles = mesh->debugTriangles();
        const auto& s = mesh->settings();
        d.cellSize = s.cellSize;
        d.cellHeight = s.cellHeight;
        d.agentHeight = s.agentHeight;
        d.agentRadius = s.agentRadius;
        d.agentMaxClimb = s.agentMaxClimb;
        d.agentMaxSlope = s.agentMaxSlope;
    }
}

// Runs the chase and keeps, frame by frame, what the bare program needs.
void record(platform::Engine& engine, Persecucion& lap, Extraction& out) {
    encerrado::Psicopata* p = lap.enemigo();
    auto* audio = engine.subsystem<platform::AudioSystem>();
    auto* listener = engine.findObjectOfType<platform::AudioListener>();
    auto* vista = engine.findObjectOfType<encerrado::Vista>();
    auto* capsule = lap.jugador()->getComponent<platform::CapsuleCollider>();
    const platform::Transform* fuente = p->transform().find("Voz");
    for (int i = 0; i < recordedFrames; ++i) {
        const size_t before = audio->recording()->requests().size();
        const vec3 desde = p->transform().position();
        lap.frame();
        bench::ChaseStep s;
        for (const platform::RigidBody* b : out.moving) s.poses.push_back(poseOf(b->transform()));
        s.capsuleCenter = capsule->worldCenter();
        s.eyes = p->ojos ? p->ojos->position() : p->transform().position();
        s.player = lap.jugador()->transform().position();
        s.corrector = fuente ? fuente->position() : s.eyes;
        s.listener = listener ? listener->transform().position() : s.player;
        if (vista) {
            s.viewOrigin = vista->transform().position();
            s.viewDirection = vista->transform().forward();
        }
        s.enemy = desde;
        s.target = p->destino_actual;
        s.agentStep = glm::distance(desde, p->transform().position());
        for (size_t k = before; k < audio->recording()->requests().size(); ++k)
            if (audio->recording()->requests()[k].source == "Psicopata/Pasos") s.footstep = true;
        out.data.steps.push_back(std::move(s));
        if (audio->recording()->requests().size() > 100000) audio->recording()->clearRequests();
    }
}

std::unique_ptr<platform::Engine> chaseReady(bool conEnemigo, std::unique_ptr<Persecucion>& lap) {
    auto engine = loadGame();
    if (!engine) return nullptr;
    lap = std::make_unique<Persecucion>(*engine, conEnemigo);
    if (!lap->ready()) return nullptr;
    lap->start();
    for (int i = 0; i < warmUpFrames; ++i) lap->frame();
    return engine;
}

void clearAudio(platform::Engine& engine) {
    if (auto* audio = engine.subsystem<platform::AudioSystem>(); audio && audio->recording())
        audio->recording()->clearRequests();
}

void GameSceneChaseFrame(benchmark::State& state) {
    std::unique_ptr<Persecucion> lap;
    auto engine = chaseReady(true, lap);
    if (!engine) {
        state.SkipWithError("the game scene or its enemy did not load");
        return;
    }
    const int lapsBefore = lap->laps();
    int frames = 0;
    for (auto _ : state) {
        lap->frame();
        if (++frames % 4096 == 0) clearAudio(*engine);
    }
    if (lap->caught()) state.SkipWithError("the enemy caught the player: the lap is too long");
    state.counters["laps"] = lap->laps() - lapsBefore;
}
BENCHMARK(GameSceneChaseFrame)->Unit(benchmark::kMicrosecond);

void GameSceneWalkWithoutTheEnemy(benchmark::State& state) {
    std::unique_ptr<Persecucion> lap;
    auto engine = chaseReady(false, lap);
    if (!engine) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        lap->frame();
        if (++frames % 4096 == 0) clearAudio(*engine);
    }
}
BENCHMARK(GameSceneWalkWithoutTheEnemy)->Unit(benchmark::kMicrosecond);

void BareProgramOfTheChaseFrame(benchmark::State& state) {
    std::unique_ptr<Persecucion> lap;
    auto engine = chaseReady(true, lap);
    if (!engine) {
        state.SkipWithError("the game scene or its enemy did not load");
        return;
    }
    Extraction extraction;
    extractScene(*engine, extraction);
    record(*engine, *lap, extraction);
    lap.reset();
    engine.reset();
    bench::BareChase bare(extraction.data);
    if (!bare.ready()) state.SkipWithError("no navigation mesh or no recorded frames for the bare program");
    for (auto _ : state) bare.frame();
    state.counters["bodies"] = static_cast<double>(bare.objectCount());
    state.counters["moving"] = static_cast<double>(extraction.data.moving.size());
}
BENCHMARK(BareProgramOfTheChaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto chase = reporter.times.find("GameSceneChaseFrame");
    auto walk = reporter.times.find("GameSceneWalkWithoutTheEnemy");
    auto bare = reporter.times.find("BareProgramOfTheChaseFrame");
    if (chase != reporter.times.end() && bare != reporter.times.end() && bare->second.real > 0)
        std::printf("chase frame / bare program: %.1f us / %.1f us = %.2fx\n", chase->second.real, bare->second.real,
                    chase->second.real / bare->second.real);
    if (chase != reporter.times.end() && walk != reporter.times.end() && walk->second.real > 0)
        std::printf("chase frame / frame without the enemy: %.1f us / %.1f us = %.2fx\n", chase->second.real,
                    walk->second.real, chase->second.real / walk->second.real);
    return 0;
}
