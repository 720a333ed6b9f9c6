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
//
// Beside it, a frame of the drag: the enemy lies knocked out in the same
// corridor and the player walks up and down it at the dragging pace, holding
// a bone, the body following on the spring. Its bare program builds the same
// Bullet world with the ragdoll's bodies, shapes, damping and joints (their
// frames as they linked), pulls the held bone with the same spring to the
// anchor points recorded from the game, and casts the drag's floor line and
// the view ray.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <unistd.h>

#include "app/GameSetup.h"
#include "bench/bare/BareChase.h"
#include "bench/bare/BareDrag.h"
#include "enemy/DragRigidbody.h"
#include "enemy/Hueso.h"
#include "bench/bare/RunTimes.h"
#include "bench/game/GameScene.h"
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
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/SpringJoint.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "world/player/Camara.h"
#include "world/player/Vista.h"

namespace {

using platform::vec3;

// The engine's frames and the bare program's data both take this length, so the two sides cover
// the same game time per frame.
constexpr double frameSeconds = 1.0 / 60.0;
// Ten seconds of game time, run before anything is timed or recorded, in the chase and in the drag
// alike.
constexpr int warmUpFrames = 600;
// The recorded frames the bare program replays: several laps.
constexpr int recordedFrames = 1200;

// The corridor of the ground floor, west to east, and the lap on it.
constexpr float corredorZ = -0.25f;
// The enemy starts 4 m behind the player, well beyond the distance that ends a lap.
constexpr float salidaEnemigo = -6.5f;
constexpr float salidaJugador = -2.5f;
constexpr float finJugador = 6.5f;
// 0.05 m per frame, so the 9 m from -2.5 to 6.5 take about 180 frames when nothing ends the lap
// sooner.
constexpr float velocidadJugador = 3.0f;  // a little slower than his chase
constexpr float distanciaDeVuelta = 1.8f;  // a lap ends before the catch (1.25 m)

// The lap: the player walks east down the corridor with the enemy after him.
class Persecucion {
public:
    // Objects that are not found stay null here; ready() has to be asked before start() or
    // frame(), which use the player and his capsule unchecked. For the walk without him the enemy
    // is only switched off, so the rest of the scene stays the same.
    Persecucion(platform::Engine& engine, bool conEnemigo) : engine_(engine) {
        enemigo_ = engine.findObjectOfType<encerrado::Psicopata>();
        jugador_ = engine.findObject("Jugador");
        if (jugador_) capsula_ = jugador_->getComponent<platform::CapsuleCollider>();
        if (enemigo_ && !conEnemigo) enemigo_->object().setActive(false);
        enemigo_activo_ = conEnemigo && enemigo_;
    }

    bool ready() const { return jugador_ && capsula_ && (!enemigo_activo_ || enemigo_->nav_mesh_agent); }
    int laps() const { return laps_; }
    // Reads the enemy's state at this moment, so the benchmark asks once, after its timed loop.
    bool caught() const { return enemigo_activo_ && enemigo_->atacando; }

    // Puts both back at their marks and counts the lap. The very first start counts too, which is
    // why the benchmark reports a difference of two counts.
    void start() {
        x_ = salidaJugador;
        ++laps_;
        if (enemigo_activo_) {
            enemigo_->nav_mesh_agent->warp({salidaEnemigo, 0, corredorZ});
            enemigo_->transform().setRotation(platform::math::fromEuler(vec3(0, 90, 0)));
        }
        placePlayer();
    }

    // The player is moved before the engine runs, so the enemy reacts to this frame's position.
    // The end of the lap is tested afterwards, and a restart takes effect for the next frame: its
    // first step puts the player at -2.45.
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
    // Sets the position twice, because the capsule's centre can only be read once the player is
    // turned and standing at a known point. With the origin at the capsule's centre and a height
    // of 1.8 m, the second call lifts it by 0.9 m; with the origin already at the feet, the two
    // terms cancel. A sideways offset of the capsule is taken out as well.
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
    // True only when the chase was asked for and the enemy was found. It guards each use of
    // enemigo_ in start(), frame() and caught().
    bool enemigo_activo_ = false;
    // The walk's own record of the feet's place along the corridor. It is not read back from the
    // transform, so whatever the engine does to the player during a frame does not build up.
    float x_ = salidaJugador;
    int laps_ = 0;
};

// ---- What the bare program takes from the game -------------------------------------

bench::ChaseShape shapeOf(const platform::Collider& c) {
    // The values are matched by position, so their order has to follow the fields of ChaseShape.
    const platform::ColliderDebugShape d = c.debugShape();
    return {d.kind, d.frame, d.size, d.triangles, d.trigger, c.object().layer()};
}

// Position and rotation only: scale is left out, as Bullet's transforms are rigid. The joint
// frames below rely on this when they invert a pose.
glm::mat4 poseOf(const platform::Transform& t) {
    return glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
}

// moving runs parallel to data.moving: entry i is the body whose index in data.bodies is
// data.moving[i], and pose i of each recorded step belongs to it. The pointers belong to the
// engine, so once it is destroyed only data may be used.
struct Extraction {
    bench::ChaseData data;
    std::vector<const platform::RigidBody*> moving;
    std::map<const platform::RigidBody*, int> index;  // into data.bodies
};

// Takes the scene as it stands at the call: poses, and which bodies are kinematic, are read once.
// Callers therefore bring the game to the wanted state first, after the warm-up or with the drag
// under way.
void extractScene(platform::Engine& engine, Extraction& out) {
    bench::ChaseData& d = out.data;
    auto* world = platform::PhysicsWorld::of(engine);
    for (int layer = 0; layer < 32; ++layer) d.masks[layer] = world->layerMatrix().maskFor(layer);
    d.stepSeconds = platform::PhysicsWorld::stepSeconds;
    d.substeps = platform::PhysicsWorld::substeps;
    d.gravityY = platform::PhysicsWorld::gravityY;
    d.frameSeconds = frameSeconds;
    std::map<const platform::RigidBody*, int>& bodyIndex = out.index;
    auto* controller = engine.findObjectOfType<platform::FirstPersonController>();
    const platform::Collider* playerCapsule = controller ? controller->getComponent<platform::CapsuleCollider>() : nullptr;
    for (platform::Collider* c : engine.findObjectsOfType<platform::Collider>()) {
        if (!c->inWorld()) continue;
        const platform::RigidBody* body = c->attachedRigidBody();
        // A trigger goes into the statics even when it hangs on a body, so the bodies gather solid
        // shapes only. A body with no solid collider in the world gets no entry at all.
        if (!body || c->isTrigger()) {
            if (c == playerCapsule) d.playerShape = static_cast<int>(d.statics.size());
            d.statics.push_back(shapeOf(*c));
            continue;
        }
        // emplace() keeps an existing entry, so the first solid collider of a body creates it and
        // later ones find it. Colliders of bodies A, B, A give the indices 0, 1, 0.
        auto [it, added] = bodyIndex.emplace(body, static_cast<int>(d.bodies.size()));
        if (added) {
            d.bodies.push_back({body->mass(), body->isKinematic(), body->object().layer(), poseOf(body->transform()), {}});
            // Kinematic bodies are moved by the game and not by the solver, so their poses have to
            // be recorded frame by frame and replayed.
            if (body->isKinematic()) {
                d.moving.push_back(it->second);
                out.moving.push_back(body);
            }
            // The player is noted either here as a body or above as a static shape, depending on
            // whether his capsule has a rigid body. This happens when the body is first added,
            // whichever of its colliders comes first.
            if (playerCapsule && body == playerCapsule->attachedRigidBody()) d.playerBody = it->second;
        }
        d.bodies[static_cast<size_t>(it->second)].shapes.push_back(shapeOf(*c));
    }
    // A capsule was only looked up through the controller, so controller is not null in here, and
    // the cast restores the type it was found with.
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
    // The line of sight must be able to end on the player, so his layer is in this mask; the
    // occlusion mask below leaves it out.
    d.sightMask = engine.project().layerMask({"Estatico", "EstaticoLigeroAlSonido", "Jugador", "Elemento",
                                              "ElementoConColision", "PisoAgente", "Techo"});
    d.occlusionMask = engine.project().layerMask({"Estatico", "ElementoConColision", "PisoAgente"});
    d.floorMask = engine.project().layerMask({"PisoAgente"});
    // The triangles come with the settings of the mesh, so that the bare program can work with the
    // same cell sizes and agent limits. Without the subsystem these fields keep their defaults.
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
    // The lap must be one whose enemy takes part, and the audio system must be recording: both are
    // used in every frame below. extractScene() has to come first, as it fills out.moving.
    encerrado::Psicopata* p = lap.enemigo();
    auto* audio = engine.subsystem<platform::AudioSystem>();
    auto* listener = engine.findObjectOfType<platform::AudioListener>();
    auto* vista = engine.findObjectOfType<encerrado::Vista>();
    auto* capsule = lap.jugador()->getComponent<platform::CapsuleCollider>();
    const platform::Transform* fuente = p->transform().find("Voz");
    for (int i = 0; i < recordedFrames; ++i) {
        // The requests are only appended during a frame, so those from this index on belong to the
        // frame about to run. They tell below whether he took a footstep in it.
        const size_t before = audio->recording()->requests().size();
        // His place before the frame is kept for two uses: it is the start of the agent's query,
        // and the distance from it afterwards is the length of his step.
        const vec3 desde = p->transform().position();
        lap.frame();
        bench::ChaseStep s;
        // In the order of out.moving, which pairs each pose with its index in data.moving.
        for (const platform::RigidBody* b : out.moving) s.poses.push_back(poseOf(b->transform()));
        s.capsuleCenter = capsule->worldCenter();
        // Each point has a stand-by, so every step holds usable ends for the casts: his own
        // position for the eyes, the eyes for the voice, the player for the listener.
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
        // Clearing between frames does not upset the count, since before is read anew at the top
        // of each turn.
        if (audio->recording()->requests().size() > 100000) audio->recording()->clearRequests();
    }
}

// The lap keeps a reference and plain pointers into the returned engine and may be used only while
// that lives. After a null return lap can still be set although its engine is gone, so callers
// return without touching it.
std::unique_ptr<platform::Engine> chaseReady(bool conEnemigo, std::unique_ptr<Persecucion>& lap) {
    auto engine = bench::loadGameScene();
    if (!engine) return nullptr;
    lap = std::make_unique<Persecucion>(*engine, conEnemigo);
    if (!lap->ready()) return nullptr;
    lap->start();
    for (int i = 0; i < warmUpFrames; ++i) lap->frame();
    return engine;
}

// The recording grows with each sound requested, so long runs empty it now and then. Without an
// audio system or a recording there is nothing to do.
void clearAudio(platform::Engine& engine) {
    if (auto* audio = engine.subsystem<platform::AudioSystem>(); audio && audio->recording())
        audio->recording()->clearRequests();
}

// Loading and warming up happen before the loop over state and are not timed.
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
        // Once in 4096 frames, about 68 seconds of game time, so the cost of clearing is spread
        // thin over the measured frames.
        if (++frames % 4096 == 0) clearAudio(*engine);
    }
    // A catch would mean that part of the run was no longer a chase. The reporter does not keep
    // runs with an error, so the ratios built on this one are then not printed.
    if (lap->caught()) state.SkipWithError("the enemy caught the player: the lap is too long");
    state.counters["laps"] = lap->laps() - lapsBefore;
}
BENCHMARK(GameSceneChaseFrame)->Unit(benchmark::kMicrosecond);

// With the enemy off nobody can come near, so each lap runs the full 9 m. The difference from the
// chase frame is roughly what the enemy costs.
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

// Plays the game once to collect the data, then times the bare program alone.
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
    // The lap goes before the engine it points into, and both go before the timing, so the game's
    // world does not share the measured run. From here on only extraction.data is used.
    lap.reset();
    engine.reset();
    bench::BareChase bare(extraction.data);
    // After an error the loop over state runs no iterations, so there is no need to return here.
    if (!bare.ready()) state.SkipWithError("no navigation mesh or no recorded frames for the bare program");
    for (auto _ : state) bare.frame();
    state.counters["bodies"] = static_cast<double>(bare.objectCount());
    state.counters["moving"] = static_cast<double>(extraction.data.moving.size());
}
BENCHMARK(BareProgramOfTheChaseFrame)->Unit(benchmark::kMicrosecond);

// ---- The drag -------------------------------------------------------------------------

// Where he falls and the stretch of the corridor the player walks, facing
// west at the body.
constexpr float caidaEnemigo = -2.5f;
// 1.5 m east of where he falls, which is the distance the camera's angle is made for. The walk
// from here to the other end is 6 m long.
constexpr float desdeArrastre = -1.0f;
constexpr float hastaArrastre = 5.0f;
constexpr float miradaAbajo = 47;  // degrees: the fallen body 1.5 m ahead from the eyes
// About 120 frames for the body to fall and come to rest before a bone is taken.
constexpr double caidaSegundos = 2;

// A ragdoll joint as it linked, from the poses of the rig at the start: its
// frame in its own body at the anchor with its main axis along `axis`, and
// the same frame in the connected body.
struct JuntaEnReposo {
    // The body indices in here are filled in later by recordDrag(), which looks up the two
    // pointers below.
    bench::DragJoint datos;
    const platform::RigidBody* propio = nullptr;
    // Null when the joint holds its body to the world and not to another body.
    const platform::RigidBody* conectado = nullptr;
};

// The columns have to be perpendicular and of unit length, so that the result is a rigid frame.
glm::mat4 frameOf(const vec3 columns[3], const vec3& origin) {
    glm::mat4 m(1);
    for (int k = 0; k < 3; ++k) m[k] = glm::vec4(columns[k], 0);
    m[3] = glm::vec4(origin, 1);
    return m;
}

template <class J>
void jointsAtRest(platform::Engine& engine, bench::DragJoint::Kind kind, int axisColumn, std::vector<JuntaEnReposo>& out) {
    // For each joint, builds a right-handed set of axes around the main one, places it at the
    // anchor in the joint's own frame, and carries it through the world into the connected body's
    // frame. Joints without a body of their own are left out.
    for (J* j : engine.findObjectsOfType<J>()) {
        JuntaEnReposo r;
        r.datos.kind = kind;
        r.propio = j->body();
        r.conectado = j->connectedBody();
        if (!r.propio) continue;
        // An axis of zero length cannot be normalized, so it is replaced by x.
        const vec3 main = glm::length(j->axis()) > 1e-6f ? glm::normalize(j->axis()) : vec3(1, 0, 0);
        // A helper nearly parallel to the main axis would give a cross product close to zero. An
        // axis with y = 0.95 therefore takes x as its helper, and one with y = 0.5 takes y.
        const vec3 helper = std::abs(main.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
        const vec3 second = glm::normalize(glm::cross(helper, main));
        const vec3 third = glm::cross(main, second);
        vec3 columns[3];
        // The columns wrap around, which keeps the frame right-handed wherever the main axis goes.
        // For a hinge, column 2, with its axis along x, the columns become (0, 0, -1), (0, 1, 0)
        // and (1, 0, 0).
        columns[axisColumn] = main;
        columns[(axisColumn + 1) % 3] = second;
        columns[(axisColumn + 2) % 3] = third;
        const platform::Transform& t = j->transform();
        // Only the rotation is undone, so the offset stays in world metres and agrees with
        // poseOf(), which has no scale.
        const vec3 offset = glm::inverse(t.rotation()) * (j->worldAnchor() - t.position());
        r.datos.ownFrame = frameOf(columns, offset);
        const glm::mat4 inWorld = poseOf(t) * r.datos.ownFrame;
        // With no connected body the frame stays in world coordinates. Otherwise both frames
        // describe the same place in the world at this moment, so the joint is at rest in this
        // pose.
        r.datos.connectedFrame = r.conectado ? glm::inverse(poseOf(r.conectado->transform())) * inWorld : inWorld;
        constexpr float toRadians = 3.14159265358979f / 180;
        // The two joint types have different fields, so the branch must be settled at compile
        // time. The limits change meaning with it: two swings and the twist here, lowest and
        // highest angle for a hinge.
        if constexpr (std::is_same_v<J, platform::ConeTwistJoint>) {
            r.datos.limits[0] = j->swingSpan1 * toRadians;
            r.datos.limits[1] = j->swingSpan2 * toRadians;
            r.datos.limits[2] = j->twistSpan * toRadians;
        } else {
            r.datos.limited = j->useLimits;
            r.datos.limits[0] = j->minAngle * toRadians;
            r.datos.limits[1] = j->maxAngle * toRadians;
        }
        out.push_back(r);
    }
}

class Arrastre {
public:
    // The joints are read here, before start() knocks him out. Read later, their frames would take
    // the fallen pose as the rest pose.
    explicit Arrastre(platform::Engine& engine) : engine_(engine) {
        enemigo_ = engine.findObjectOfType<encerrado::Psicopata>();
        jugador_ = engine.findObject("Jugador");
        if (jugador_) capsula_ = jugador_->getComponent<platform::CapsuleCollider>();
        if (auto* c = encerrado::Camara::buscar(engine)) camara_ = &c->transform();
        // Bullet twists a cone-twist joint about its frame's x axis and turns a hinge about z,
        // hence columns 0 and 2.
        jointsAtRest<platform::ConeTwistJoint>(engine, bench::DragJoint::Kind::ConeTwist, 0, juntas_);
        jointsAtRest<platform::HingeJoint>(engine, bench::DragJoint::Kind::Hinge, 2, juntas_);
    }

    // Knocks him out in the corridor, for good, and takes a bone of the
    // fallen body; false when the drag did not start.
    bool start() {
        // The one check of all that was looked up; frame() uses the player, his capsule and the
        // camera without asking again.
        if (!enemigo_ || !enemigo_->nav_mesh_agent || !jugador_ || !capsula_ || !camara_) return false;
        enemigo_->nav_mesh_agent->warp({caidaEnemigo, 0, corredorZ});
        x_ = desdeArrastre;
        frame(false);
        // Past his first frame, which sets his sleep by the difficulty.
        enemigo_->tiempoDormir = 1e9f;
        enemigo_->ragdoll(true);
        for (double t = 0; t < caidaSegundos; t += frameSeconds) frame(false);
        // Only the first bone that can be grabbed is taken, so there is one held body.
        for (auto& h : enemigo_->huesos)
            if (h && h->tipo == encerrado::Hueso::Tipo::Agarrable) {
                h->accion_general();
                break;
            }
        // Allows up to ten frames for the drag to be reported as begun, and runs none if it
        // already is.
        for (int i = 0; i < 10 && !arrastrando(); ++i) frame(false);
        return arrastrando();
    }

    bool arrastrando() const {
        const encerrado::DragRigidbody* d = enemigo_ ? enemigo_->drag_rigidbody.get() : nullptr;
        return d && d->esta_arrastrando;
    }

    // One frame of the walk, up and down the corridor.
    void frame(bool walk = true) {
        // Without walking the player stays where he is, as start() needs while the body falls. The
        // direction is set and not flipped at the ends, so a step that overshoots 5 m cannot make
        // him turn twice.
        if (walk) {
            x_ += sentido_ * encerrado::DragRigidbody::velocidad_arrastre * static_cast<float>(frameSeconds);
            if (x_ >= hastaArrastre) sentido_ = -1;
            if (x_ <= desdeArrastre) sentido_ = 1;
        }
        const vec3 pies(x_, 0, corredorZ);
        // He faces west in both directions, so he backs away from the body going east and comes
        // towards it going west. The feet are placed in two steps for the same reason as in
        // Persecucion::placePlayer().
        jugador_->transform().setRotation(platform::math::fromEuler(vec3(0, -90, 0)));
        jugador_->transform().setPosition(pies);
        jugador_->transform().setPosition(pies + (pies - capsula_->worldCenter()) +
                                          vec3(0, capsula_->worldHeight() / 2, 0));
        // Set again before each frame, so the view starts every one from the same downward angle.
        camara_->setLocalRotation(platform::math::fromEuler(vec3(miradaAbajo, 0, 0)));
        engine_.runFrame(frameSeconds);
    }

    encerrado::Psicopata* enemigo() { return enemigo_; }
    // Where his hip is now.
    vec3 cadera() const {
        // Used only for the distance the benchmark reports; the origin stands for a hip that was
        // not found.
        for (const auto& h : enemigo_->huesos)
            if (h && h->object().name() == "Cadera") return h->transform().position();
        return vec3(0);
    }
    platform::SceneObject* jugador() { return jugador_; }
    const platform::Transform* camara() const { return camara_; }
    const std::vector<JuntaEnReposo>& juntas() const { return juntas_; }

private:
    platform::Engine& engine_;
    encerrado::Psicopata* enemigo_ = nullptr;
    platform::SceneObject* jugador_ = nullptr;
    const platform::CapsuleCollider* capsula_ = nullptr;
    platform::Transform* camara_ = nullptr;
    std::vector<JuntaEnReposo> juntas_;
    float x_ = desdeArrastre;
    float sentido_ = 1;
};

// The warm-up walks with the body in tow, so timing starts in the middle of a drag. As with
// chaseReady(), the Arrastre is of use only while the returned engine lives.
std::unique_ptr<platform::Engine> dragReady(std::unique_ptr<Arrastre>& arrastre) {
    auto engine = bench::loadGameScene();
    if (!engine) return nullptr;
    arrastre = std::make_unique<Arrastre>(*engine);
    if (!arrastre->start()) return nullptr;
    for (int i = 0; i < warmUpFrames; ++i) arrastre->frame();
    return engine;
}

// The ragdoll, its joints and the spring, as Bullet has them now; then the
// recorded frames of the walk.
void recordDrag(platform::Engine& engine, Arrastre& arrastre, bench::DragData& out) {
    Extraction extraction;
    extractScene(engine, extraction);
    // Turns a body pointer into its index in the extracted world, with -1 for a body that was not
    // extracted.
    auto indexOf = [&](const platform::RigidBody* b) {
        auto it = extraction.index.find(b);
        return it == extraction.index.end() ? -1 : it->second;
    };
    for (auto& h : arrastre.enemigo()->huesos) {
        const platform::RigidBody* b = h ? h->cuerpo_rigido.get() : nullptr;
        // Bones without an extracted body have nothing to attach their damping to.
        if (!b || indexOf(b) < 0) continue;
        bench::DragBone bone;
        bone.body = indexOf(b);
        bone.linearDamping = platform::RigidBody::bulletDamping(b->linearDamping());
        bone.angularDamping = platform::RigidBody::bulletDamping(b->angularDamping());
        // The direct factor is taken only where the value for Bullet comes out as 0; otherwise it
        // keeps its default. Linear and angular damping are decided separately, so a bone can use
        // one way for each.
        if (bone.linearDamping == 0) bone.directLinear = static_cast<float>(platform::RigidBody::substepFactor(b->linearDamping()));
        if (bone.angularDamping == 0)
            bone.directAngular = static_cast<float>(platform::RigidBody::substepFactor(b->angularDamping()));
        bone.continuous = b->collisionDetection() != platform::CollisionDetection::Discrete;
        out.bones.push_back(bone);
    }
    for (const JuntaEnReposo& j : arrastre.juntas()) {
        bench::DragJoint d = j.datos;
        d.own = indexOf(j.propio);
        d.connected = j.conectado ? indexOf(j.conectado) : -1;
        // A joint is kept only if its own body was extracted, since its frame is given relative to
        // that body.
        if (d.own >= 0) out.joints.push_back(d);
    }
    const encerrado::DragRigidbody* drag = arrastre.enemigo()->drag_rigidbody.get();
    const platform::SpringJoint* spring = drag ? drag->m_SpringJoint.get() : nullptr;
    if (spring && spring->connectedBody()) {
        const platform::RigidBody* held = spring->connectedBody();
        out.held = indexOf(held);
        const platform::Transform& t = held->transform();
        // Goes through world space and back by rotation alone, which gives metres in the body's
        // unscaled frame, the one its pose uses.
        out.heldAnchor = glm::inverse(t.rotation()) * (t.transformPoint(spring->connectedAnchor()) - t.position());
        out.spring = spring->spring;
        out.damper = spring->damper;
        out.maxDistance = spring->maxDistance;
    }
    // The near end of the spring sits on this transform. Its path is recorded, and the bare
    // program pulls towards those points.
    const platform::Transform* ancla = spring ? &spring->transform() : nullptr;
    const auto* capsule = arrastre.jugador()->getComponent<platform::CapsuleCollider>();
    // Bodies, joints and spring were read before this loop, so the bare program begins from the
    // state in which the recorded walk begins. Each step is sampled after its frame has run.
    for (int i = 0; i < recordedFrames; ++i) {
        arrastre.frame();
        bench::DragStep s;
        for (const platform::RigidBody* b : extraction.moving) s.poses.push_back(poseOf(b->transform()));
        s.anchor = ancla ? ancla->position() : vec3(0);
        s.capsuleCenter = capsule->worldCenter();
        s.camera = arrastre.camara()->position();
        s.forward = arrastre.camara()->forward();
        out.steps.push_back(std::move(s));
    }
    out.world = std::move(extraction.data);
}

// The same shape as the chase benchmark, with the check that the drag lasted to the end in place
// of the catch.
void GameSceneDragFrame(benchmark::State& state) {
    std::unique_ptr<Arrastre> arrastre;
    auto engine = dragReady(arrastre);
    if (!engine) {
        state.SkipWithError("the game scene did not load or the drag did not start");
        return;
    }
    const vec3 desde = arrastre->cadera();
    int frames = 0;
    for (auto _ : state) {
        arrastre->frame();
        if (++frames % 4096 == 0) clearAudio(*engine);
    }
    if (!arrastre->arrastrando()) state.SkipWithError("the drag ended");
    // The straight line from first to last place, not the path: a run that ends near where it
    // began shows little even if the body was dragged all the way.
    state.counters["hip_moved_m"] = glm::distance(desde, arrastre->cadera());
}
BENCHMARK(GameSceneDragFrame)->Unit(benchmark::kMicrosecond);

// Records the drag, then lets go of the game before timing, in the same order as the chase's bare
// program.
void BareProgramOfTheDragFrame(benchmark::State& state) {
    std::unique_ptr<Arrastre> arrastre;
    auto engine = dragReady(arrastre);
    if (!engine) {
        state.SkipWithError("the game scene did not load or the drag did not start");
        return;
    }
    bench::DragData data;
    recordDrag(*engine, *arrastre, data);
    arrastre.reset();
    engine.reset();
    bench::BareDrag bare(data);
    if (!bare.ready()) state.SkipWithError("no held body or no recorded frames for the bare program");
    const vec3 desde = bare.heldPosition();
    for (auto _ : state) bare.frame();
    state.counters["bodies"] = static_cast<double>(bare.objectCount());
    state.counters["joints"] = static_cast<double>(data.joints.size());
    // Shows that the held body did move in the bare world, to be read beside the hip's distance in
    // the game's run; it too is a straight line.
    state.counters["held_moved_m"] = glm::distance(desde, bare.heldPosition());
}
BENCHMARK(BareProgramOfTheDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Runs the benchmarks first and prints the ratios from the kept times at the end. Arguments the
// library does not know end the program with 1.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Keeps one time per name, so when a benchmark is repeated the last repetition counts.
    bench::RunTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The names must match the registered ones exactly. A modifier that lengthens a name, such as
    // UseRealTime(), would make the lookup fail and its ratios disappear from the output.
    auto chase = reporter.times.find("GameSceneChaseFrame");
    auto walk = reporter.times.find("GameSceneWalkWithoutTheEnemy");
    auto bare = reporter.times.find("BareProgramOfTheChaseFrame");
    // A benchmark that was filtered out or ended in an error has no entry, and its ratios are
    // skipped. All of them report in microseconds, so the values divide directly: 300 us over 100
    // us prints 3.00x.
    if (chase != reporter.times.end() && bare != reporter.times.end() && bare->second.real > 0)
        std::printf("chase frame / bare program: %.1f us / %.1f us = %.2fx\n", chase->second.real, bare->second.real,
                    chase->second.real / bare->second.real);
    if (chase != reporter.times.end() && walk != reporter.times.end() && walk->second.real > 0)
        std::printf("chase frame / frame without the enemy: %.1f us / %.1f us = %.2fx\n", chase->second.real,
                    walk->second.real, chase->second.real / walk->second.real);
    auto drag = reporter.times.find("GameSceneDragFrame");
    auto bareDrag = reporter.times.find("BareProgramOfTheDragFrame");
    if (drag != reporter.times.end() && bareDrag != reporter.times.end() && bareDrag->second.real > 0)
        std::printf("drag frame / bare program: %.1f us / %.1f us = %.2fx\n", drag->second.real, bareDrag->second.real,
                    drag->second.real / bareDrag->second.real);
    if (drag != reporter.times.end() && chase != reporter.times.end() && chase->second.real > 0)
        std::printf("drag frame / chase frame: %.1f us / %.1f us = %.2fx\n", drag->second.real, chase->second.real,
                    drag->second.real / chase->second.real);
    return 0;
}
