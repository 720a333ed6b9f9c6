// The enemy in the real house (assets/scenes/EscenaJuego.json), set up as the
// game does: his waypoints on the navigation mesh of all three storeys, his
// arriving round the ends of the stairs, waking, a thrown item drawing him,
// his sight in the open, through walls, up the stairs and in ghost mode, his
// footsteps by floor, a closed door in his way, the catch, and the sound
// layers around him.
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "enemy/EstadoPatrulla.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoJuego.h"
#include "interface/audio/Agitacion.h"
#include "interface/audio/Musica.h"
#include "interface/effects/Mirar_A.h"
#include "interface/effects/Parpadeo.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingBackend.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/MeshCollider.h"
#include "tests/scenes/CasaDePrueba.h"
#include "world/items/Arma.h"
#include "world/items/Cartucho.h"
#include "world/items/Codigo.h"
#include "world/items/Dardo.h"
#include "world/items/Objeto.h"
#include "world/puzzles/Puerta.h"

using encerrado::Psicopata;
using platform::SceneObject;
using platform::vec3;

namespace {

// Distance over the ground, with height left out, so that points measured at the feet, at a body's
// centre or on the mesh can be compared.
float plano(const vec3& a, const vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
// Storey number from height, with floors 3 m apart: -3 gives -1, 0 gives 0 and 3 gives 1. Rounding
// to the nearest absorbs small offsets, and on a staircase the number changes halfway up.
int planta(float y) { return static_cast<int>(std::lround(y / 3)); }

// The accessors look their object up by path at each call, so they stay usable after a test loads
// the scene again. Pointers a test has kept from before such a load belong to the old scene and
// have to be fetched anew.
class EnemigoEnLaCasa : public pruebas_casa::CasaDePrueba {
protected:
    EnemigoEnLaCasa() : CasaDePrueba(Intersticiales::ComoEnElJuego) {}

    encerrado::VistaPsicopata& vista() { return *at("/Psicopata/Vista")->getComponent<encerrado::VistaPsicopata>(); }
    platform::NavigationAgent& agente() { return *at("/Psicopata")->getComponent<platform::NavigationAgent>(); }
    platform::Animator& animador() { return *at("/Psicopata/Cuerpo")->getComponent<platform::Animator>(); }
    // Finds one of his states by class name and returns it as a plain component; callers that need
    // its fields cast it. A name he does not carry gives nullptr.
    platform::Component* estado(const std::string& clase) {
        for (auto& c : at("/Psicopata")->components())
            if (c->className() == clase) return c.get();
        return nullptr;
    }
    // A state counts as active when it is enabled and is also the one the enemy holds as current.
    // Either sign alone would miss a switch that was only half made.
    bool activo(const std::string& clase) {
        platform::Component* c = estado(clase);
        return c && c->enabled() && enemigo().estado_actual == c;
    }
    // Looks at the enabled flags alone and dereferences all three states, so the scene must supply
    // each of them.
    bool ningun_estado() {
        return !estado("EstadoPatrulla")->enabled() && !estado("EstadoAlerta")->enabled() &&
               !estado("EstadoPersecucion")->enabled();
    }
    vec3 enemigo_en() { return at("/Psicopata")->transform().position(); }

    // The enemy put at `p` (on the mesh), facing `rumbo` degrees from +z.
    void poner_enemigo(const vec3& p, float rumbo) {
        // A failed warp ends this helper but not the test that called it. The failure is still
        // reported, with the enemy left where he was and unturned.
        ASSERT_TRUE(agente().warp(p));
        at("/Psicopata")->transform().setRotation(platform::math::fromEuler(vec3(0, rumbo, 0)));
    }

    // The player standing with his feet at `pies`, wherever his origin lies
    // within his capsule; his controller is off, so he stays there.
    void poner_jugador(const vec3& pies, float rumbo = 0) {
        SceneObject& j = *at("/Jugador");
        if (auto* c = j.getComponent<platform::FirstPersonController>()) c->setEnabled(false);
        const auto* capsula = j.getComponent<platform::CapsuleCollider>();
        ASSERT_NE(capsula, nullptr);
        // The rotation comes before the measuring, because an off-centre capsule swings round the
        // origin as he turns.
        j.transform().setRotation(platform::math::fromEuler(vec3(0, rumbo, 0)));
        // Placing him takes two moves. The first puts his origin at the feet, which makes the
        // offset between origin and capsule centre measurable; the second adds that offset and
        // half the height. With a 1.8 m capsule centred on the origin the offset is 0 and the
        // origin ends 0.9 above the feet; with the origin at the soles it is -0.9, and the origin
        // ends at the feet.
        j.transform().setPosition(pies);
        j.transform().setPosition(pies + (j.transform().position() - capsula->worldCenter()) +
                                  vec3(0, capsula->worldHeight() / 2, 0));
    }

    // Adds an EstadoJuego on an object of its own. Callers check first that none exists.
    void fantasma(bool activado) {
        auto& opciones = engine().createObject("Opciones");
        opciones.addComponent<encerrado::EstadoJuego>()->modoFantasma = activado;
    }

    // The footsteps are the Play requests of his Pasos source; one-shot sounds and his other
    // sources are left out. The list grows as he walks, so a test can keep an index into it and
    // read just the new ones.
    std::vector<platform::AudioRequest> pasos() {
        return pedidos_donde([](const platform::AudioRequest& r) {
            return r.kind == platform::AudioRequest::Kind::Play && r.source == "Psicopata/Pasos";
        });
    }
};

TEST_F(EnemigoEnLaCasa, WaypointsLieOnTheMeshOfEveryStoreyAndAreReachableFromTheBasement) {
    auto* nav = engine().subsystem<platform::NavigationMesh>();
    ASSERT_TRUE(nav && nav->ready());
    const auto* patrulla = dynamic_cast<encerrado::EstadoPatrulla*>(estado("EstadoPatrulla"));
    ASSERT_NE(patrulla, nullptr);
    ASSERT_TRUE(enemigo().punto_sotano);
    const vec3 sotano = enemigo().punto_sotano->position();
    EXPECT_EQ(planta(sotano.y), -1);
    // Paths are asked for from the nearest mesh point and not from the marker itself, once the
    // marker is shown to lie within 0.3 m of it.
    const auto desde = nav->nearestPoint(sotano);
    ASSERT_TRUE(desde);
    EXPECT_LT(glm::distance(*desde, sotano), 0.3f) << "the basement point lies on the mesh";
    EXPECT_GE(patrulla->puntos_de_camino.size(), 8u);
    std::set<int> plantas;
    std::set<const platform::Transform*> distintos;
    for (const auto& punto : patrulla->puntos_de_camino) {
        ASSERT_TRUE(punto);
        SCOPED_TRACE(punto->object().name());
        // Pointers are collected, not positions, so this finds a marker listed twice; two
        // different markers on one spot would still count as two.
        distintos.insert(punto.get());
        const vec3 p = punto->position();
        plantas.insert(planta(p.y));
        // The nearest mesh point may belong to another floor or lie beyond a wall's edge, so
        // height and ground distance are checked apart, each with its own message.
        const auto sobre = nav->nearestPoint(p);
        ASSERT_TRUE(sobre);
        EXPECT_LT(std::abs(sobre->y - p.y), 0.3f) << "on its own storey";
        EXPECT_LT(plano(*sobre, p), 0.2f) << "on the mesh, not beside it";
        // A path that merely gets as near as it can is marked partial. The last corner is checked
        // as well, so that the route really ends at the waypoint.
        const auto camino = nav->findPath(*desde, *sobre);
        ASSERT_TRUE(camino);
        EXPECT_FALSE(camino->partial) << "reachable from the basement point";
        ASSERT_FALSE(camino->corners.empty());
        EXPECT_LT(glm::distance(camino->corners.back(), *sobre), 0.1f);
    }
    EXPECT_EQ(distintos.size(), patrulla->puntos_de_camino.size()) << "no waypoint twice";
    EXPECT_EQ(plantas, (std::set<int>{-1, 0, 1})) << "waypoints on all three storeys";
    // He starts on the mesh too.
    const auto inicio = nav->nearestPoint(enemigo_en());
    ASSERT_TRUE(inicio);
    EXPECT_LT(glm::distance(*inicio, enemigo_en()), 0.3f);
}

// A noise where the stairs meet a floor (an item landing on the top step)
// is a destination whose height the path and the floor under him read apart:
// he must come to read as arrived there, or the chase never ends and he
// stands on the spot for the rest of the game.
TEST_F(EnemigoEnLaCasa, AnAgentArrivesAtEveryPointAroundTheEndsOfTheStairs) {
    auto* nav = engine().subsystem<platform::NavigationMesh>();
    ASSERT_TRUE(nav && nav->ready());
    auto* agent = engine().createObject("Agente de prueba").addComponent<platform::NavigationAgent>();
    agent->speed = 3;
    agent->acceleration = 50;
    // With no stopping distance he must close the gap completely, which makes this the strictest
    // form of arriving: the wait below asks for a remaining distance of 0.
    agent->stoppingDistance = 0;
    struct Caso {
        vec3 desde, hasta;
    };
    // Where a game left him standing, then around both ends of each stair.
    std::vector<Caso> casos{{{1.625f, -0.013f, 1.234f}, {2.08f, 0.11f, 1.23f}}};
    // Four stair ends, 3 offsets in x and 7 in z make 84 cases, 85 with the one above. Each walk
    // begins 2 m further along z than its goal, and the goal floats 0.1 above the floor. The first
    // goes from (0.8, 0, 2.55) to (0.8, 0.1, 0.55).
    for (const vec3 extremo : {vec3(1.6f, 0, 1.3f), vec3(1.6f, -3, -2.6f), vec3(7.1f, 0, -4.1f), vec3(7.1f, 3, 1.6f)})
        for (float dx = -0.8f; dx <= 0.8f; dx += 0.8f)
            for (float dz = -0.75f; dz <= 0.8f; dz += 0.25f)
                casos.push_back({extremo + vec3(dx, 0, dz + 2.0f), extremo + vec3(dx, 0.1f, dz)});
    int atascados = 0, probados = 0;
    for (const Caso& c : casos) {
        const auto desde = nav->nearestPoint(c.desde);
        // Grid points that fall off the mesh are skipped, not failed. The count of tried cases,
        // checked at the end, keeps the test from passing with most of the grid skipped.
        if (!desde || !agent->warp(*desde) || !agent->setDestination(c.hasta)) continue;
        ++probados;
        if (hasta([&] { return !agent->pathPending() && agent->remainingDistance() <= 0; }, 15)) continue;
        ++atascados;
        const vec3 p = agent->transform().position();
        // This failure does not stop the loop, so one run lists every point where the agent gets
        // stuck.
        ADD_FAILURE() << "to (" << c.hasta.x << ", " << c.hasta.y << ", " << c.hasta.z << "): stands at (" << p.x
                      << ", " << p.y << ", " << p.z << ") with " << agent->remainingDistance() << " m left";
    }
    EXPECT_GT(probados, 60);
    EXPECT_EQ(atascados, 0);
}

// Both ways of waking share one body. By the clock he is idle at 39.5 and 39.9 s and on patrol at
// 40.1 s. By the door he is idle at 4.5 s, far short of the forty, so the patrol that follows can
// be put down to the door.
TEST_F(EnemigoEnLaCasa, WakesAfterFortySecondsOrWhenTheLockedRoomDoorOpensAndPatrols) {
    for (const bool puerta : {false, true}) {
        SCOPED_TRACE(puerta ? "the door of the locked room" : "forty seconds");
        if (puerta) {
            // A fresh house for the second case.
            loadSceneFile("scenes/EscenaJuego.json", "EscenaJuego");
        }
        step();
        // With his sight off, a glimpse of the player cannot start a chase and blur what woke him.
        vista().hacer_ojos_ciegos = true;
        const vec3 inicio = enemigo_en();
        olvidar_sonidos();
        const double despierta = puerta ? 5.0 : 40.0;
        stepSeconds(despierta - 0.5);
        EXPECT_TRUE(ningun_estado()) << "idle";
        EXPECT_TRUE(enemigo().en_espera);
        EXPECT_LT(glm::distance(enemigo_en(), inicio), 0.01f) << "he stands where the house put him";
        EXPECT_TRUE(pasos().empty()) << "no footsteps while idle";
        if (puerta) {
            auto* hoja = at("/Casa/Planta alta/Paredes/Vano del encierro/Puerta del encierro/Hoja");
            ASSERT_NE(hoja, nullptr);
            auto* p = hoja->getComponent<encerrado::Puerta>();
            // The door must carry the flag that wakes him; without this check a house door lacking
            // it would show up as a puzzling failure further down.
            ASSERT_TRUE(p && p->iniciarPsicopata);
            p->accion_general();
            // No step runs between the door's action and this check, so the state has to change
            // within the call itself.
            EXPECT_TRUE(activo("EstadoPatrulla")) << "at once";
        } else {
            stepSeconds(0.4);
            EXPECT_TRUE(ningun_estado());
            stepSeconds(0.2);
            EXPECT_TRUE(activo("EstadoPatrulla"));
        }
        EXPECT_FALSE(enemigo().en_espera);
        const auto* patrulla = dynamic_cast<encerrado::EstadoPatrulla*>(estado("EstadoPatrulla"));
        ASSERT_TRUE(patrulla->puntos_de_camino[0]);
        // Compared exactly, without tolerance: the destination has to be the first waypoint's own
        // position, not a point near it.
        EXPECT_EQ(enemigo().destino_actual, patrulla->puntos_de_camino[0]->position()) << "heading for a waypoint";
        stepSeconds(3);
        EXPECT_GT(glm::distance(enemigo_en(), inicio), 2.0f) << "walking";
        EXPECT_FALSE(pasos().empty()) << "with footsteps";
        for (const auto& line : log().lines())
            EXPECT_EQ(line.level, platform::Log::Level::Info) << line.text;
    }
}

TEST_F(EnemigoEnLaCasa, AThrownItemThatLandsDrawsHimThereThenHeStandsAlertThenPatrols) {
    step();
    vista().hacer_ojos_ciegos = true;  // he must come for the noise, not for the player
    // Any item the hands take but the paper, which lands in silence: not a
    // weapon, which waits behind its cover, nor ammunition, which only loads one.
    encerrado::Objeto* item = nullptr;
    engine().forEachObject([&](SceneObject& o) {
        // Takes the first active item that passes the filters and ignores the rest, so which one
        // it is depends on the scene's order. The test must hold for whatever item that turns out
        // to be.
        if (!item && o.activeInHierarchy() && !o.getComponent<encerrado::Codigo>() && !o.getComponent<encerrado::Arma>() &&
            !o.getComponent<encerrado::Cartucho>() && !o.getComponent<encerrado::Dardo>())
            item = o.getComponent<encerrado::Objeto>();
    });
    ASSERT_NE(item, nullptr);
    // His hands work once his eyes are open.
    ojosAbiertos();
    // In the hall, facing its open floor.
    poner_jugador({0, 0, -2.2f}, 180);
    step(2);
    item->accion_general();
    pressKey("r");
    step();
    // A noise uses the same state as a hunt. What tells them apart is the persiguiendo flag,
    // checked below.
    ASSERT_TRUE(hasta([&] { return activo("EstadoPersecucion"); }, 3)) << "the landing is heard";
    bool sonido = false;
    for (auto& r : engine().subsystem<platform::AudioSystem>()->recording()->requests())
        sonido = sonido || (r.kind == platform::AudioRequest::Kind::OneShot && r.clip.rfind("generated/sounds/caida_", 0) == 0);
    EXPECT_TRUE(sonido) << "it lands with a sound";
    EXPECT_FALSE(enemigo().persiguiendo) << "a noise, not the player";
    // Kept as a copy, since the destination changes again once he goes back to patrolling.
    const vec3 ruido = enemigo().destino_actual;
    EXPECT_EQ(planta(ruido.y), 0);
    EXPECT_LT(plano(ruido, item->transform().position()), 1.0f) << "where the item came down";
    EXPECT_LT(plano(ruido, {0, 0, -2.2f}), 4.0f) << "in the hall";

    ASSERT_TRUE(hasta([&] { return activo("EstadoAlerta"); }, 30)) << "he walks there";
    EXPECT_LT(plano(enemigo_en(), ruido), 0.6f);
    EXPECT_EQ(planta(enemigo_en().y), 0);
    EXPECT_EQ(animador().getInteger("Estado"), 1) << "the alert pose";
    // Taken on the step in which the alert is first seen, so the measured time can be off by a
    // step or so at each end; hence the 0.1 tolerance.
    const double alerta = engine().time().now();
    ASSERT_TRUE(hasta([&] { return activo("EstadoPatrulla"); }, 5));
    // The alert lasts six times velocidadAlerta: a value of 0.5 gives 3 s. Above about 0.83 it
    // would outlast the 5 s allowed in the wait before this.
    EXPECT_NEAR(engine().time().now() - alerta, enemigo().velocidadAlerta * 6, 0.1);
    EXPECT_EQ(animador().getInteger("Estado"), 0);
}

TEST_F(EnemigoEnLaCasa, SeesThePlayerInTheOpenNotThroughAWallAndNeverInGhostMode) {
    struct Caso {
        const char* nombre;
        vec3 enemigo;
        float rumbo;
        vec3 jugador;
        bool fantasma;
        bool loVe, persigue;
    };
    // Seeing and hunting are separate columns because ghost mode splits them: he sees the player
    // but does not go after him. Behind a wall or a closed door both stay false.
    const Caso casos[] = {
        {"down the ground floor's corridor", {-6.0f, 0, -0.25f}, 90, {-1.5f, 0, -0.25f}, false, true, true},
        {"through the living room's wall", {-4.0f, 0, -2.5f}, 0, {-4.0f, 0, -0.25f}, false, false, false},
        {"through the living room's closed door", {-5.25f, 0, -3.5f}, 0, {-5.25f, 0, -0.25f}, false, false, false},
        {"in ghost mode", {-6.0f, 0, -0.25f}, 90, {-1.5f, 0, -0.25f}, true, true, false},
        {"in ghost mode, within reach", {-6.0f, 0, -0.25f}, 90, {-5.0f, 0, -0.25f}, true, true, false},
    };
    bool primero = true;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (!primero) loadSceneFile("scenes/EscenaJuego.json", "EscenaJuego");
        primero = false;
        // The options object is made in the first round alone and found again in later ones, so
        // the flag is written afresh for each case.
        if (!encerrado::EstadoJuego::estadoJuego) fantasma(caso.fantasma);
        // The options outlive a scene load.
        encerrado::EstadoJuego::estadoJuego->modoFantasma = caso.fantasma;
        step();
        poner_enemigo(caso.enemigo, caso.rumbo);
        poner_jugador(caso.jugador, 270);
        const vec3 desde = enemigo_en();
        // Fetched inside the loop, as each case after the first runs in a newly loaded scene.
        auto* cono = at("/Psicopata/Vista")->getComponent<platform::MeshCollider>();
        auto* capsula = at("/Psicopata/Vista")->getComponent<platform::CapsuleCollider>();
        auto* agitacion = at("/Agitacion")->getComponent<encerrado::Agitacion>();
        ASSERT_NE(agitacion, nullptr);
        bool capsula_alguna_vez = false, agitacion_alguna_vez = false;
        // About one second at 0.02 s a step. The two flags remember whether the capsule or the
        // agitation was on at any step, because a catch within that second could switch them off
        // again before the checks.
        for (int i = 0; i < 50; ++i) {
            step();
            capsula_alguna_vez = capsula_alguna_vez || capsula->enabled();
            agitacion_alguna_vez = agitacion_alguna_vez || agitacion->activada;
        }
        EXPECT_EQ(vista().loVe, caso.loVe);
        EXPECT_EQ(activo("EstadoPersecucion"), caso.persigue);
        EXPECT_EQ(enemigo().persiguiendo, caso.persigue);
        EXPECT_EQ(vista().en_zona, caso.persigue);
        EXPECT_EQ(capsula_alguna_vez, caso.persigue) << "the capsule replaces the cone only once he has seen him";
        EXPECT_EQ(cono->enabled(), !caso.persigue);
        // (A catch puts it out again.)
        EXPECT_EQ(agitacion_alguna_vez, caso.persigue) << "the agitation layer rises while he hunts the player";
        if (caso.persigue) {
            // Compared with where he stood at the start: he must have gained more than a metre on
            // the player within those fifty steps.
            EXPECT_LT(plano(enemigo_en(), caso.jugador), plano(desde, caso.jugador) - 1.0f) << "coming for him";
            EXPECT_FLOAT_EQ(agente().speed, enemigo().velocidadPersecucion);
            EXPECT_TRUE(hasta([&] { return enemigo().atacando; }, 5)) << "and he catches him";
        } else {
            // With these two seconds about three have passed since the load, far less than the
            // forty he sleeps, so a state switched on here could not be blamed on his normal
            // waking.
            stepSeconds(2);
            EXPECT_FALSE(enemigo().atacando);
            EXPECT_TRUE(ningun_estado());
            EXPECT_LT(glm::distance(enemigo_en(), desde), 0.05f);
        }
    }
}

TEST_F(EnemigoEnLaCasa, ChasesThePlayerUpTheStairs) {
    step();
    // He stands at the foot of the stairs to the upper floor, facing up them;
    // the player is a third of the way up and runs on up and along the upper
    // corridor a little slower than he chases.
    poner_enemigo({7.25f, 0, -6.5f}, 0);
    // The first stretch, up the stairs, is about 3.5 m long, the second 0.75 and the corridor
    // 13.25, some 17.5 m in all.
    const std::vector<vec3> huida{{7.25f, 1.2f, -4.0f}, {7.25f, 3, -1.0f}, {7.25f, 3, -0.25f}, {-6.0f, 3, -0.25f}};
    float recorrido = 0;
    // Turns metres run into a point on the route by using up one stretch after another. At 4 m the
    // first takes 3.5, and the 0.5 left over falls on the second, giving (7.25, 3, -0.5), on the
    // upper floor. Past the end he stays at the last point.
    auto pies = [&] {
        float resto = recorrido;
        for (size_t i = 0; i + 1 < huida.size(); ++i) {
            const float tramo = glm::distance(huida[i], huida[i + 1]);
            if (resto <= tramo) return huida[i] + (huida[i + 1] - huida[i]) * (resto / tramo);
            resto -= tramo;
        }
        return huida.back();
    };
    poner_jugador(pies());
    step(5);
    EXPECT_TRUE(vista().loVe);
    EXPECT_TRUE(activo("EstadoPersecucion"));
    EXPECT_TRUE(enemigo().persiguiendo);
    const bool cogido = hasta(
        [&] {
            // The catch is tested before the player moves on, so pies() still tells where he was
            // caught when the distance is checked below.
            if (enemigo().atacando) return true;
            // 0.07 m a step, or 3.5 m/s. The route is used up after about 5 s, which leaves the
            // enemy the other half of the time limit to reach a player who stands still.
            recorrido += 3.5f * 0.02f;
            poner_jugador(pies());
            return false;
        },
        10);
    ASSERT_TRUE(cogido) << "he follows him up and catches him";
    // Four metres is beyond the 3.5 m of stairs, so a catch on the steps themselves would not
    // pass.
    EXPECT_GT(recorrido, 4.0f) << "the player got off the stairs first";
    EXPECT_EQ(planta(enemigo_en().y), 1) << "up the stairs";
    EXPECT_LT(plano(enemigo_en(), pies()), 1.25f);
}

TEST_F(EnemigoEnLaCasa, TheCatchTurnsHimTowardThePlayerAndStopsHim) {
    step();
    // In the hall, facing south; the player a metre to his east, in plain sight.
    poner_enemigo({0, 0, -4.0f}, 180);
    poner_jugador({1.0f, 0, -4.0f});
    step(3);
    ASSERT_TRUE(vista().loVe);
    // Called directly, so that the turn and the stop are seen from a known position without a
    // chase leading up to them.
    enemigo().atacar();
    EXPECT_TRUE(enemigo().atacando);
    EXPECT_TRUE(agente().isStopped());
    EXPECT_EQ(animador().getInteger("Estado"), 2);
    auto* mirar = at("/Psicopata")->getComponent<encerrado::Mirar_A>();
    ASSERT_NE(mirar, nullptr);
    EXPECT_TRUE(mirar->enabled());
    EXPECT_EQ(mirar->eje, encerrado::Mirar_A::Eje::Y);
    // The turn takes time, so he is given half a second before his facing is read.
    stepSeconds(0.5);
    const vec3 frente = at("/Psicopata")->transform().forward();
    // A forward x above 0.95 means within about 18 degrees of due east.
    EXPECT_GT(frente.x, 0.95f) << "turned east, toward the player";
    EXPECT_NEAR(frente.y, 0, 1e-3f) << "about the vertical only";
    EXPECT_LT(plano(enemigo_en(), {0, 0, -4.0f}), 0.05f) << "he stands still";
}

TEST_F(EnemigoEnLaCasa, HisFootstepsFollowTheFloorUnderHimBoardsOrStairs) {
    step();
    vista().hacer_ojos_ciegos = true;
    poner_jugador({-6.0f, -3, 4.5f});  // out of his way, in the basement
    // From the ground floor's corridor, round into the stairwell and up to the landing.
    poner_enemigo({-2.0f, 0, -0.25f}, 90);
    // He would otherwise sleep for forty seconds. The state is switched on before the destination
    // is given, because a starting patrol picks a waypoint of its own, which would replace it.
    enemigo().activar_estado(estado("EstadoPatrulla"));
    enemigo().actualizar_destino({7.25f, 3, -0.25f}, Psicopata::PersiguiendoA::PuntoDeDestino);
    olvidar_sonidos();
    std::set<std::string> en_piso, en_escalera;
    size_t oidos = 0;
    hasta(
        [&] {
            const auto todos = pasos();
            // Only the footsteps added since the last poll are read, so each is matched to where
            // he is as it sounds and not to where he ends up.
            for (; oidos < todos.size(); ++oidos) {
                const vec3 p = enemigo_en();
                // The box keeps clear of both ends of the stairs: between 0.3 and 2.7 in height he
                // is surely on the steps. Footsteps near the joins belong to neither set, since
                // either sound could be right there.
                const bool rampa = p.x > 6.7f && p.x < 7.8f && p.z > -5.6f && p.z < -1.4f && p.y > 0.3f && p.y < 2.7f;
                const bool llano = std::abs(p.y) < 0.15f && p.z > -1.0f;
                if (rampa) en_escalera.insert(todos[oidos].clip);
                if (llano) en_piso.insert(todos[oidos].clip);
            }
            return plano(enemigo_en(), {7.25f, 3, -0.25f}) < 0.3f;
        },
        15);
    // The loops below would pass on empty sets, so each floor must have been heard at least once.
    // This also covers a walk that never got to the stairs.
    ASSERT_FALSE(en_piso.empty());
    ASSERT_FALSE(en_escalera.empty());
    for (const auto& c : en_piso) EXPECT_THAT(c, testing::StartsWith("generated/sounds/pasos_piso-"));
    for (const auto& c : en_escalera) EXPECT_THAT(c, testing::StartsWith("generated/sounds/pasos_escalera-"));
}

TEST_F(EnemigoEnLaCasa, PausesAtAClosedDoorOpensItAndGoesThrough) {
    step();
    vista().hacer_ojos_ciegos = true;
    poner_jugador({-6.0f, -3, 4.5f});
    auto* hoja = at("/Casa/Planta alta/Paredes/Vano del encierro/Puerta del encierro/Hoja");
    ASSERT_NE(hoja, nullptr);
    auto* puerta = hoja->getComponent<encerrado::Puerta>();
    ASSERT_FALSE(puerta->esta_abierta);
    // A noise in the locked room, from the corridor outside its door.
    auto* dentro = at("/Casa/Planta alta/Habitacion del encierro/Punto de despertar");
    ASSERT_NE(dentro, nullptr);
    // The false marks this as a noise and not the player, so he goes to the spot and then stands
    // alert.
    enemigo().nuevo_ruido(dentro->transform(), false);
    ASSERT_TRUE(hasta([&] { return puerta->esta_abierta; }, 10)) << "he walks into the door and opens it";
    EXPECT_TRUE(agente().isStopped());
    EXPECT_EQ(animador().getInteger("Estado"), 1);
    EXPECT_FLOAT_EQ(animador().speed(), 1.8f);
    // Noted on the step the door opens, to show later that he did not creep forward during the
    // pause.
    const vec3 en_la_puerta = enemigo_en();
    const double inicio = engine().time().now();
    ASSERT_TRUE(hasta([&] { return !agente().isStopped(); }, 5));
    // The pause is 0.4 times his chase speed: at a speed of 4 it lasts 1.6 s.
    EXPECT_NEAR(engine().time().now() - inicio, 0.4 * enemigo().velocidadPersecucion, 0.05);
    EXPECT_LT(plano(enemigo_en(), en_la_puerta), 0.05f) << "he waited at the door";
    EXPECT_EQ(animador().getInteger("Estado"), 0);
    // Reaching the alert state means he arrived, and so passed the doorway. The long message is
    // there because a stuck agent can be stopped, lost or without a path, and each needs a
    // different cure.
    EXPECT_TRUE(hasta([&] { return activo("EstadoAlerta"); }, 10))
        << "through the door to the noise; he stands at " << testing::PrintToString(enemigo_en()) << " heading for "
        << testing::PrintToString(enemigo().destino_actual) << (agente().isStopped() ? ", stopped" : "")
        << (agente().hasPath() ? "" : ", no path");
    EXPECT_LT(plano(enemigo_en(), dentro->transform().position()), 0.6f);
}

TEST_F(EnemigoEnLaCasa, ThePlayerWalksThroughHisBodyExceptWhileHeStandsAlert) {
    struct Caso {
        const char* nombre;
        bool alerta;
    };
    for (const Caso& caso : {Caso{"walking", false}, Caso{"on alert", true}}) {
        SCOPED_TRACE(caso.nombre);
        // Loaded for both cases, so the second does not inherit the positions or the state of the
        // first.
        loadSceneFile("scenes/EscenaJuego.json", "EscenaJuego");
        step();
        vista().hacer_ojos_ciegos = true;
        // Down the ground floor's corridor, the player behind him.
        poner_enemigo({-1.0f, 0, -0.25f}, 90);
        if (caso.alerta) enemigo().activar_estado(estado("EstadoAlerta"));
        else enemigo().activar_estado(estado("EstadoPatrulla"));
        // Stopped after the state is switched on, since a patrol sets him walking; he has to stay
        // at x = -1 for the distances below to mean something.
        enemigo().detener();
        poner_jugador({-3.0f, 0, -0.25f}, 90);
        auto* controlador = at("/Jugador")->getComponent<platform::FirstPersonController>();
        // poner_jugador switched the controller off to hold him in place. It goes on again here,
        // with a few steps to settle before he walks.
        controlador->setEnabled(true);
        step(5);
        engine().input().setMoveAxis({0, 1});
        stepSeconds(2.0);
        // Released by hand, as the axis would otherwise stay pushed when the next case begins.
        engine().input().setMoveAxis({0, 0});
        const float x = at("/Jugador")->transform().position().x;
        if (caso.alerta) {
            // The limit is -1.55: he must halt 0.6 m short of the enemy's centre at -1, with 5 cm
            // of slack.
            EXPECT_LT(x, -1.0f - 0.3f - 0.3f + 0.05f) << "his solid box stops the player";
        } else {
            // He started at -3 and the enemy stands at -1, so past 1 he has walked clean through
            // and 2 m beyond.
            EXPECT_GT(x, 1.0f) << "his bones do not stop the player";
        }
    }
}

TEST_F(EnemigoEnLaCasa, TheMusicAndTheAgitationLoopsPlayAndWallsMuffleHisVoice) {
    step();
    vista().hacer_ojos_ciegos = true;
    auto* musica = encerrado::Musica::musica.get();
    ASSERT_NE(musica, nullptr);
    ASSERT_TRUE(musica->fuente);
    EXPECT_TRUE(musica->fuente->isPlaying());
    EXPECT_TRUE(musica->fuente->loop());
    EXPECT_EQ(musica->fuente->clip().path, "generated/sounds/musica.wav");
    auto* agitacion = at("/Agitacion")->getComponent<encerrado::Agitacion>();
    ASSERT_EQ(agitacion->fuentesDeAudio.size(), 2u);
    for (const auto& f : agitacion->fuentesDeAudio) {
        EXPECT_TRUE(f->isPlaying());
        EXPECT_TRUE(f->loop());
    }
    EXPECT_EQ(agitacion->psicopata.get(), &enemigo());
    // Gives the agitation time to fade out. The loops keep playing at almost no volume, which is
    // why isPlaying holds above while the volume is checked here.
    stepSeconds(5);
    for (const auto& f : agitacion->fuentesDeAudio) EXPECT_LT(f->volume(), 0.01f) << "silent while nobody hunts";

    // His voice, heard from the locked room: behind a wall it falls to a fifth,
    // in the open it comes back.
    auto* voz = at("/Psicopata/Voz")->getComponent<platform::AudioSource>();
    ASSERT_NE(voz, nullptr);
    // The voice at full strength. Behind a wall 0.275 * 0.2 = 0.055 is expected, far enough from
    // 0.275 for the 0.01 tolerance to tell the two apart.
    const float plena = 0.275f;
    stepSeconds(1);
    EXPECT_NEAR(voz->volume(), plena * 0.2f, 0.01f) << "the wall of the locked room between them";
    // Puts him inside the locked room, with no wall left between them; the second that follows
    // lets the volume rise again.
    poner_enemigo({1.05f, 3, -3.0f}, 180);
    stepSeconds(1);
    EXPECT_NEAR(voz->volume(), plena, 0.01f) << "in the same room";
}

}  // namespace

// His agent, walked to a point at a stopping distance through the house,
// comes to read as arrived (his states wait for that), whatever float
// rounding leaves of the last step.
TEST_F(EnemigoEnLaCasa, HisAgentArrivesAtAnyStoppingDistance) {
    step();
    // The enemy and his states are switched off so that they cannot give the agent another
    // destination or speed during the walk. Just the agent is under test.
    enemigo().setEnabled(false);
    for (auto& c : at("/Psicopata")->components())
        if (c->className().rfind("Estado", 0) == 0) c->setEnabled(false);
    const vec3 destino = at("/Casa/Planta alta/Habitacion del encierro/Punto de despertar")->transform().position();
    for (float parada : {0.25f, 0.3f, 0.5f}) {
        SCOPED_TRACE(parada);
        // Back to the same spot in the corridor for every distance, as the previous round left him
        // at the goal.
        poner_enemigo({-3.2f, 3, -0.25f}, 0);
        agente().stoppingDistance = parada;
        agente().speed = 2;
        ASSERT_TRUE(agente().setDestination(destino));
        bool llegado = false;
        // Up to 1500 steps, about 30 s at 0.02 s each, which at 2 m/s is enough for some 60 m.
        for (int i = 0; i < 1500 && !llegado; ++i) {
            step();
            // While a path is still pending, the remaining distance says nothing about the new
            // goal, so such a reading does not count as arriving.
            llegado = !agente().pathPending() && agente().remainingDistance() <= agente().stoppingDistance;
        }
        EXPECT_TRUE(llegado) << "remaining " << agente().remainingDistance();
    }
}
