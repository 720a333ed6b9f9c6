// The enemy's core and states: his speeds per difficulty, waking into the
// patrol, the patrol's waypoints, a noise drawing him into the chase and the
// alert, the footsteps by floor, and a door in his way.
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "enemy/EstadoPatrulla.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoJuego.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "tests/enemy/CasaDelEnemigo.h"
#include "world/puzzles/Puerta.h"

using encerrado::EstadoJuego;
using encerrado::Psicopata;
using platform::vec3;
using pruebas_enemigo::Casa;

namespace {

class Enemigo : public pruebas_enemigo::CasaDelEnemigo {
protected:
    platform::NavigationAgent& agente() { return *component<platform::NavigationAgent>("Psicopata"); }
    // Distance on the floor plane. Height is left out, so a waypoint set higher or lower than his
    // feet still counts as reached.
    float plano(const vec3& a, const vec3& b) { return glm::length(platform::vec2(a.x - b.x, a.z - b.z)); }
};

TEST_F(Enemigo, CopiesTheSpeedSetOfTheChosenDifficulty) {
    struct Caso {
        std::optional<EstadoJuego::Dificultad> dificultad;  // none: no EstadoJuego in the scene
        float patrulla, persecucion, alerta, dormir;
    };
    using D = EstadoJuego::Dificultad;
    // With no EstadoJuego he takes the same set as Dificil, and Fantasma shares the set of
    // Extrema. The harder the game, the faster he moves and the shorter he sleeps: 10 s on Extrema
    // against 30 s on Facil.
    const Caso casos[] = {{std::nullopt, 2.0f, 4.0f, 0.5f, 15}, {D::Extrema, 2.5f, 5.0f, 0.6f, 10},
                          {D::Dificil, 2.0f, 4.0f, 0.5f, 15},   {D::Normal, 1.5f, 3.0f, 0.45f, 20},
                          {D::Facil, 1.0f, 2.0f, 0.4f, 30},     {D::Fantasma, 2.5f, 5.0f, 0.6f, 10}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.dificultad ? static_cast<int>(*caso.dificultad) : -1);
        Casa casa;
        casa.estadoJuego = caso.dificultad.has_value();
        cargar(casa);
        // This must come between loading and the first frame: the object exists only once the
        // scene is loaded, and the speeds are expected to be in place after that one step.
        if (caso.dificultad) EstadoJuego::estadoJuego->dificultad = *caso.dificultad;
        step();
        const Psicopata& p = enemigo();
        EXPECT_FLOAT_EQ(p.velocidadPatrulla, caso.patrulla);
        EXPECT_FLOAT_EQ(p.velocidadPersecucion, caso.persecucion);
        EXPECT_FLOAT_EQ(p.velocidadAlerta, caso.alerta);
        EXPECT_FLOAT_EQ(p.tiempoDormir, caso.dormir);
    }
}

TEST_F(Enemigo, StandsIdleAndSilentThenWakesFortySecondsAfterStart) {
    cargar({});
    step();
    // The wait is bracketed from here: still idle at 39.9 s, on patrol just past 40.05 s.
    const double inicio = engine().time().now();
    stepSeconds(39.9);
    EXPECT_TRUE(enemigo().en_espera);
    EXPECT_EQ(enemigo().estado_actual, nullptr);
    EXPECT_EQ(posicion("Psicopata"), vec3(0)) << "he stands where the scene put him";
    EXPECT_TRUE(reproducciones("Psicopata/Pasos").empty()) << "no footsteps while idle";
    while (engine().time().now() < inicio + 40.05) step();
    EXPECT_EQ(enemigo().estado_actual, estado("EstadoPatrulla"));
    EXPECT_TRUE(estado("EstadoPatrulla")->enabled());
    EXPECT_FALSE(enemigo().en_espera) << "the first waypoint ends the idle";
    EXPECT_FLOAT_EQ(agente().speed, 2.0f) << "patrol speed";
    // The animation follows the pace of the walk by a factor of 1.23, so 2 m/s plays at 2.46.
    EXPECT_FLOAT_EQ(component<platform::Animator>("Psicopata")->speed(), 2.0f * 1.23f);
}

TEST_F(Enemigo, PatrolsToWaypointsNeverTheSameTwiceInARow) {
    Casa casa;
    casa.puntos = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    cargar(casa);
    step();
    // Wakes him by hand and skips the forty seconds of idling.
    enemigo().despertar();
    auto* patrulla = static_cast<encerrado::EstadoPatrulla*>(estado("EstadoPatrulla"));
    std::vector<std::string> visitados;
    for (int i = 0; i < 6; ++i) {
        // Each round goes from patrol to waypoint to alert and back. The longest leg, the diagonal
        // of the square, is about 14.1 m, some 7 s at 2 m/s, so 20 s is ample.
        ASSERT_TRUE(hasta([&] { return estado("EstadoAlerta")->enabled(); }, 20)) << "reaches waypoint " << i;
        // The point just reached stays the current one during the alert; the next is drawn when
        // the patrol resumes, so it has to be read here.
        const platform::Transform* punto = patrulla->punto_actual.get();
        ASSERT_NE(punto, nullptr);
        EXPECT_LT(plano(posicion("Psicopata"), punto->position()), 0.4f) << "the alert begins at the waypoint";
        visitados.push_back(punto->object().name());
        ASSERT_TRUE(hasta([&] { return estado("EstadoPatrulla")->enabled(); }, 5));
    }
    for (size_t i = 1; i < visitados.size(); ++i) EXPECT_NE(visitados[i], visitados[i - 1]);
    EXPECT_GE(std::set<std::string>(visitados.begin(), visitados.end()).size(), 3u);

    // The draw itself, many times over: never the last waypoint, every other one in turn.
    std::set<std::string> elegidos;
    for (int i = 0; i < 100; ++i) {
        // The address is kept before the draw, because siguiente_punto() replaces the current
        // point and reorders the list.
        const platform::Transform* antes = patrulla->punto_actual.get();
        patrulla->siguiente_punto();
        ASSERT_NE(patrulla->punto_actual.get(), antes);
        EXPECT_EQ(patrulla->puntos_de_camino[0], patrulla->punto_actual) << "the chosen one moves to slot 0";
        elegidos.insert(patrulla->punto_actual->object().name());
    }
    // Avoiding the last point is not enough, as swapping between two would do that as well; all
    // four must turn up within the hundred draws.
    EXPECT_EQ(elegidos.size(), 4u);
}

TEST_F(Enemigo, ANoiseDrawsHimThereThenAlertsHimThenHePatrols) {
    cargar({});
    step();
    find("Punto1")->transform().setPosition({4, 0, 3});
    // The false means the noise is not forced. It takes effect within the call: state, speed and
    // sight are checked before another frame runs.
    enemigo().nuevo_ruido(find("Punto1")->transform(), false);
    EXPECT_EQ(enemigo().estado_actual, estado("EstadoPersecucion"));
    EXPECT_FALSE(enemigo().persiguiendo) << "a noise is not the player";
    EXPECT_FLOAT_EQ(agente().speed, 4.0f) << "chase speed";
    EXPECT_FLOAT_EQ(vista().transform().localScale().x, 0.6f) << "the narrow sight";

    // The noise is 5 m away, 1.25 s at the chase speed of 4 m/s.
    ASSERT_TRUE(hasta([&] { return estado("EstadoAlerta")->enabled(); }, 10));
    EXPECT_LT(plano(posicion("Psicopata"), {4, 0, 3}), 0.4f);
    EXPECT_TRUE(agente().isStopped());
    EXPECT_EQ(component<platform::Animator>("Psicopata")->getInteger("Estado"), 1);
    EXPECT_FLOAT_EQ(component<platform::Animator>("Psicopata")->speed(), 0.5f);
    const double inicio = engine().time().now();
    ASSERT_TRUE(hasta([&] { return estado("EstadoPatrulla")->enabled(); }, 5));
    // The alert factor on this difficulty is 0.5, so he stays 3 s before going back to the patrol.
    EXPECT_NEAR(engine().time().now() - inicio, 6 * 0.5, 0.05) << "six times the alert factor";
    EXPECT_FALSE(estado("EstadoAlerta")->enabled());
    EXPECT_FLOAT_EQ(vista().transform().localScale().x, 1.35f) << "the wide sight on patrol";
}

TEST_F(Enemigo, ANoiseAtHisDestinationIsIgnoredUnlessForced) {
    struct Caso {
        vec3 ruido;
        bool forzar, atacando;
        bool acude;
    };
    // The near noise is about 0.14 m from his destination, inside the 0.3 m set below, and only
    // forcing makes him answer it. The last row shows the order of the rules: an attack under way
    // refuses even a forced noise far off.
    const Caso casos[] = {{{0.1f, 0, 0.1f}, false, false, false},  // within his stopping distance of (0, 0, 0)
                          {{0.1f, 0, 0.1f}, true, false, true},
                          {{8, 0, 8}, false, false, true},
                          {{8, 0, 8}, true, true, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.ruido.x << " forced " << caso.forzar << " attacking " << caso.atacando);
        cargar({});
        step();
        enemigo().atacando = caso.atacando;
        agente().stoppingDistance = 0.3f;
        mover("Punto1", caso.ruido);
        enemigo().nuevo_ruido(find("Punto1")->transform(), caso.forzar);
        EXPECT_EQ(enemigo().estado_actual == estado("EstadoPersecucion"), caso.acude);
        // The idle ends exactly when the noise is accepted; a refused one must leave him waiting
        // as he was.
        EXPECT_EQ(enemigo().en_espera, !caso.acude);
    }
}

TEST_F(Enemigo, FootstepsFollowTheTagOfTheFloorUnderHim) {
    struct Caso {
        const char* tag;
        const char* clips;  // prefix; none for no footsteps
    };
    for (const Caso& caso : {Caso{"Piso", "pruebas/piso-"}, Caso{"Escalera", "pruebas/escalera-"},
                             Caso{"Untagged", nullptr}}) {
        SCOPED_TRACE(caso.tag);
        Casa casa;
        casa.tagPiso = caso.tag;
        // Each point is 10 m from where he starts, 5 s at patrol speed. In the 4 s measured he
        // does not arrive, so no alert interrupts the footsteps.
        casa.puntos = {{-10, 0, 0}, {10, 0, 0}};
        cargar(casa);
        step();
        enemigo().despertar();
        stepSeconds(4);
        const auto pasos = reproducciones("Psicopata/Pasos");
        if (!caso.clips) {
            EXPECT_TRUE(pasos.empty());
            continue;
        }
        // 0.8 / 2 m/s: a step every 0.4 s.
        EXPECT_NEAR(static_cast<double>(pasos.size()), 4 / 0.42, 1.5);
        for (size_t i = 0; i < pasos.size(); ++i) {
            EXPECT_THAT(pasos[i].clip, testing::StartsWith(caso.clips));
            if (i) {
                EXPECT_NE(pasos[i].clip, pasos[i - 1].clip) << "never the same clip twice in a row";
            }
        }
    }
}

TEST_F(Enemigo, NoFootstepsOnAlertOrWhileAttacking) {
    for (const char* caso : {"alerta", "atacando"}) {
        SCOPED_TRACE(caso);
        cargar({});
        step();
        enemigo().despertar();
        step(3);
        if (std::string(caso) == "alerta") enemigo().activar_estado(estado("EstadoAlerta"));
        else enemigo().atacando = true;
        // He was already walking for three frames, so any step heard then is dropped before the
        // silence is measured.
        olvidarSonidos();
        // Shorter than the 3 s an alert lasts; waiting longer would let him return to the patrol
        // and be heard again.
        stepSeconds(2);
        EXPECT_TRUE(reproducciones("Psicopata/Pasos").empty());
    }
}

TEST_F(Enemigo, OpensAClosedDoorInHisWayAndPausesThere) {
    Casa casa;
    // The frame stands at x = -0.45 and the leaf's box is centred 0.45 to its right, so the closed
    // door sits at x = 0, across his straight way from the origin to the noise at z = 8.
    casa.extra = R"({"name": "Marco", "position": [-0.45, 0, 3], "children": [
        {"name": "Hoja", "tag": "Puerta", "layer": "Elemento", "components": [
          {"type": "Animator", "controller": "animations/hoja_puerta.controller.json"},
          {"type": "Puerta", "nameKey": "puerta"},
          {"type": "BoxCollider", "center": [0.45, 1, 0], "size": [0.9, 2, 0.05]}]}]})";
    cargar(casa);
    step();
    mover("Punto1", {0, 0, 8});
    enemigo().nuevo_ruido(find("Punto1")->transform(), false);
    auto* puerta = component<encerrado::Puerta>("Hoja");
    ASSERT_TRUE(hasta([&] { return puerta->esta_abierta; }, 5)) << "he walks into the door";
    EXPECT_TRUE(agente().isStopped());
    EXPECT_EQ(component<platform::Animator>("Psicopata")->getInteger("Estado"), 1);
    EXPECT_FLOAT_EQ(component<platform::Animator>("Psicopata")->speed(), 1.8f);
    const double inicio = engine().time().now();
    ASSERT_TRUE(hasta([&] { return !agente().isStopped(); }, 3));
    // At a chase speed of 4 m/s the pause is 1.6 s, counted from the frame in which the door was
    // seen open.
    EXPECT_NEAR(engine().time().now() - inicio, 0.4 * 4.0, 0.05) << "0.4 s for each metre a second of chase speed";
    EXPECT_FLOAT_EQ(component<platform::Animator>("Psicopata")->speed(), 4.0f * 1.23f) << "the walk speed comes back";
    EXPECT_TRUE(hasta([&] { return plano(posicion("Psicopata"), {0, 0, 8}) < 0.4f; }, 5)) << "through the door";
}

TEST_F(Enemigo, TheEndOfACatchStartsThePatrolOnTheNextFrame) {
    cargar({});
    step();
    enemigo().despertar();
    step(2);
    enemigo().atacando = true;
    // Moved while still attacking, the state a catch leaves him in; resetear_despues_del_ataque()
    // must then clear both this flag and inmovil.
    enemigo().resetear_posicion({-6, 0, -6});
    enemigo().inmovil = true;
    EXPECT_FALSE(agente().hasPath()) << "a warp leaves no path";
    enemigo().resetear_despues_del_ataque();
    EXPECT_FALSE(enemigo().atacando);
    EXPECT_FALSE(enemigo().inmovil);
    EXPECT_TRUE(enemigo().en_espera) << "the reset's own waypoint was refused";
    // The patrol is already the current state, though he still counts as idle until the next frame
    // gives him a waypoint.
    EXPECT_EQ(enemigo().estado_actual, estado("EstadoPatrulla"));
    step();
    EXPECT_FALSE(enemigo().en_espera) << "the next frame's waypoint is set";
    EXPECT_TRUE(hasta([&] { return plano(posicion("Psicopata"), {-6, 0, -6}) > 0.5f; }, 2)) << "he walks out";
}

TEST_F(Enemigo, TheSolidColliderIsOnOnlyOnAlertWithThePlayerOutside) {
    struct Caso {
        vec3 jugador;
        bool solido;
    };
    // The first player is 20 m away. The second stands 0.4 m behind his centre, where turning the
    // box solid would enclose the player.
    for (const Caso& caso : {Caso{{0, 0.9f, 20}, true}, Caso{{0, 0.9f, -0.4f}, false}}) {
        SCOPED_TRACE(caso.solido);
        Casa casa;
        casa.jugador = caso.jugador;
        cargar(casa);
        step(3);
        // The boxes come in the order the scene lists them, and the second is the solid one;
        // adding a box before it would make the test look at the wrong collider.
        std::vector<platform::BoxCollider*> cajas = find("Psicopata")->getComponents<platform::BoxCollider>();
        ASSERT_EQ(cajas.size(), 2u);
        enemigo().activar_estado(estado("EstadoAlerta"));
        // Checked without a frame in between, so activar_estado() itself has to switch the
        // collider, both on entering the alert and on leaving it.
        EXPECT_EQ(cajas[1]->enabled(), caso.solido);
        enemigo().activar_estado(estado("EstadoPatrulla"));
        EXPECT_FALSE(cajas[1]->enabled());
    }
}

}  // namespace
