// The player: the catch and the lost hour step by step, the game over on the
// sixth catch, the glide (also when it runs into a catch), electrocution,
// the manual fall and the floor point the enemy chases.
#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gmock/gmock.h>

#include "ads/AdsManager.h"
#include "enemy/Psicopata.h"
#include "enemy/VistaPsicopata.h"
#include "flow/EstadoEscena.h"
#include "interface/audio/Agitacion.h"
#include "interface/effects/Mirar_A.h"
#include "platform/animation/Animator.h"
#include "platform/core/Project.h"
#include "platform/physics/FirstPersonController.h"
#include "tests/world/player/CasaDelJugador.h"
#include "tests/world/player/CasaDePrueba.h"
#include "world/player/Cartera.h"
#include "world/player/Jugador.h"

using platform::vec3;
using pruebas_jugador::CasaDelJugador;
using Cambios = std::map<std::string, std::vector<double>>;

namespace {

// Change times agree within a frame or two: each wait ends on the first
// frame at or after its time, and a later wait begins on that frame.
void esperados(const Cambios& vistos, const Cambios& tabla, double tolerancia = 0.045) {
    // The loop goes over the expected table, so a condition that was recorded but is missing from
    // the table is not checked. An empty list is a check too: the condition was watched and must
    // not have changed.
    for (const auto& [que, tiempos] : tabla) {
        SCOPED_TRACE(que);
        ASSERT_TRUE(vistos.count(que));
        const std::vector<double>& v = vistos.at(que);
        // The sizes must agree before the loop, which uses one index for both lists. A failed
        // ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(v.size(), tiempos.size()) << testing::PrintToString(v);
        for (size_t i = 0; i < v.size(); ++i) {
            // The window is lopsided: a change may come late but not early. For 4.0 it accepts
            // from 3.999999 up to just under 4.045, which is two frames of 0.02 s and a little
            // more; the 1e-6 only absorbs rounding in the sums of frame times.
            EXPECT_GE(v[i], tiempos[i] - 1e-6) << "change " << i;
            EXPECT_LT(v[i], tiempos[i] + tolerancia) << "change " << i;
        }
    }
}

class Jugador : public CasaDelJugador {
protected:
    // The conditions are lambdas over the fixture, read anew each time they are called, so they
    // follow the running scene. Two of them also require the body's animator to be enabled,
    // because a state name alone would not show that the fall is being played.
    Condiciones del_encierro() {
        return {
            {"muerto", [this] { return jugador().muerto; }},
            {"movimiento", [this] { return se_mueve(); }},
            {"horas", [this] { return estado().hora_actual > 0; }},
            {"sangre", [this] { return visible("Sangre"); }},
            {"sangre estatica", [this] { return visible("Sangre estatica"); }},
            {"cuerpo muere", [this] { return cuerpo().enabled() && cuerpo().currentState() == "Morir"; }},
            {"cuerpo examina", [this] { return cuerpo().enabled() && cuerpo().currentState() == "Examinar"; }},
            {"reloj", [this] { return visible("Hora"); }},
            {"sonido de la hora", [this] { return sonidos_de_hora() > 0; }},
            {"anuncio", [this] { return anuncios_mostrados() > 0; }},
            {"parpado", [this] { return visible("Parpado"); }},
            {"mirada", [this] { return jugador().mirar_a->enabled(); }},
            {"en el encierro", [this] {
                 // Being locked in means both the place and the facing, so a player put on the
                 // right spot but turned the wrong way does not count.
                 const platform::Transform& t = jugador().transform();
                 return glm::distance(t.position(), encierro) < 1e-3f &&
                        std::abs(t.eulerAngles().y - giro_encierro) < 0.01f;
             }},
            {"psicopata en el sotano",
             [this] { return glm::distance(enemigo().transform().position(), sotano) < 0.05f; }},
            {"psicopata inmovil", [this] { return enemigo().inmovil; }},
            {"psicopata ataca", [this] { return enemigo().atacando; }},
        };
    }
};

TEST_F(Jugador, TheHouseGivesHimEverythingHeUses) {
    cargar();
    EXPECT_TRUE(jugador().psicopata && jugador().controlador_fp && jugador().camara_fp && jugador().animador_cuerpo &&
                jugador().mirar_a && jugador().parpadeo && jugador().fuente_sonido && jugador().agitacion);
    // The objects are compared by address: the animator he found has to be the one on the body
    // model and no other in the scene.
    EXPECT_EQ(&jugador().animador_cuerpo->object(), find("Modelo"));
    // A complete house must load without a single warning or error, so any line above Info fails
    // the test and prints its text.
    for (const auto& linea : log().lines()) EXPECT_EQ(linea.level, platform::Log::Level::Info) << linea.text;
}

TEST_F(Jugador, MissingContentIsReportedAtLoad) {
    struct Caso {
        const char* objeto;
        const char* aviso;
    };
    // A lone player, each time without one thing.
    const Caso casos[] = {
        {R"({"name": "J", "components": [{"type": "Jugador"}]})", "no first-person controller and look"},
        {R"({"name": "J", "components": [{"type": "Jugador"}]})", "no body animator"},
        {R"({"name": "J", "components": [{"type": "Jugador"}], "children": [{"name": "A", "children": [{"name": "B",
            "components": [{"type": "Animator", "controller": "pruebas/parpado.controller.json"}]}]}]})",
         "the body animator has no state \"Examinar\""},
        {R"({"name": "J", "components": [{"type": "Jugador"}]})", "no eyelids in the scene"},
        {R"({"name": "J", "components": [{"type": "Jugador"}]})", "no audio source on the camera"},
        {R"({"name": "J", "components": [{"type": "Jugador"}]}, {"name": "E", "components": [{"type": "Psicopata"}]})",
         "no look-at below it"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.aviso);
        // The log keeps its lines from one row to the next, and several rows load the very same
        // lone player. The warning is therefore counted before the load and must have risen after
        // it; merely finding it could be satisfied by an earlier row.
        const int antes = log().count(caso.aviso);
        loadScene(std::string(R"({"objects": [)") + caso.objeto + "]}");
        EXPECT_GT(log().count(caso.aviso), antes);
        // And a catch without them runs to its end.
        component<encerrado::Jugador>("J")->morir(true);
        // In the full house the last change of the lost hour comes 16.8 s after the catch, so 17 s
        // runs through every delayed step with the content missing.
        stepSeconds(17);
    }
}

TEST_F(Jugador, ACatchRunsTheLostHourStepByStep) {
    anuncios_llenos = true;
    cargar();
    // Movement and the agitation layer are switched on beforehand, so that finding them off after
    // the catch shows that the catch did it.
    jugador().movimiento_estado(true);
    component<encerrado::Agitacion>("Agitacion")->activada = true;
    atrapar();
    // At once: dead, still, silent, the view swinging toward the enemy.
    EXPECT_TRUE(jugador().muerto);
    EXPECT_FALSE(se_mueve());
    EXPECT_FALSE(component<encerrado::Agitacion>("Agitacion")->activada);
    EXPECT_TRUE(jugador().mirar_a->enabled());
    EXPECT_TRUE(jugador().mirar_a->activado);
    EXPECT_TRUE(enemigo().atacando);
    // And the enemy turns toward him in one smooth turn.
    auto* giro = component<encerrado::Mirar_A>("Psicopata");
    EXPECT_TRUE(giro->enabled());
    EXPECT_TRUE(giro->activado);
    // No frame has run since the catch, so t0 is its very moment. The times below are flips from
    // the value held at t0: muerto is already true, so its single 4.0 is the waking, while sangre
    // goes up at 0.5 and down again at 4.0.
    const double t0 = ahora();
    // Times from the catch: the lost hour begins 0.5 s after it.
    esperados(cambios(del_encierro(), 17.3, t0),
              {{"muerto", {4.0}},
               {"movimiento", {11.8}},
               {"horas", {0.5}},
               {"sangre", {0.5, 4.0}},
               {"sangre estatica", {4.0}},
               {"cuerpo muere", {0.5, 4.0}},
               {"cuerpo examina", {4.0}},
               {"reloj", {4.0, 8.0}},
               {"sonido de la hora", {5.2}},
               {"anuncio", {4.0}},
               {"parpado", {4.0, 4.0 + 5.33333}},
               {"mirada", {4.0}},
               {"en el encierro", {4.0}},
               // Held there until he is let go, and off on his patrol in the next frame.
               {"psicopata en el sotano", {4.0, 16.8}},
               {"psicopata inmovil", {4.0, 16.8}},
               {"psicopata ataca", {16.8}}});
    // The conditions for hours, advertisements and the clip only ask for more than zero, so a
    // second one would not show up as a change. The exact counts are checked here.
    EXPECT_EQ(estado().hora_actual, 1);
    EXPECT_EQ(anuncios_mostrados(), 1) << "the lost hour asks for an advertisement";
    EXPECT_EQ(sonidos_de_hora(), 1);
    // The table followed only whether the look is enabled; its activado flag is separate and has
    // to be down as well.
    EXPECT_FALSE(jugador().mirar_a->activado);
    EXPECT_TRUE(visible("Sangre estatica")) << "the static blood stays";
    EXPECT_FALSE(giro->enabled());
    EXPECT_FALSE(giro->activado);
}

TEST_F(Jugador, TheAgitationLayerRisesWhileTheEnemyChasesHimInSight) {
    // A wall between them.
    cargar(R"({"name": "Tabique", "layer": "Estatico", "position": [0, 1.25, 0],
               "components": [{"type": "BoxCollider", "size": [6, 2.5, 0.1]}]})");
    auto* agitacion = component<encerrado::Agitacion>("Agitacion");
    ASSERT_FALSE(agitacion->activada);
    // In sight: the chase raises it (his sight's own line decides loVe each frame).
    vista().loVe = true;
    // No frame runs between setting loVe by hand and entering the chase, so the sight has no
    // chance to overwrite it first.
    enemigo().activar_estado(enemigo().EstadoPersecucion.get());
    EXPECT_TRUE(agitacion->activada);
    // Out of sight and not tracked: the sight lowers it.
    step();
    // This frame the sight decides for itself, finds the partition in the way and clears loVe; the
    // layer has to fall with it.
    EXPECT_FALSE(vista().loVe);
    EXPECT_FALSE(agitacion->activada);
    // Switched off with the enemy's object.
    agitacion->activada = true;
    // There is no step after this call, so the layer must be lowered by the deactivation itself. A
    // disabled enemy could not be counted on to do it in a later frame.
    find("Psicopata")->setActive(false);
    EXPECT_FALSE(agitacion->activada);
}

TEST_F(Jugador, EachLostHourHidesTheClockFourSecondsAfterItWasLastShown) {
    cargar();
    atrapar();
    const double t0 = ahora();
    // A second death a second later: its clock, shown while the first is up,
    // cancels the first one's hide.
    stepSeconds(1);
    // The first clock is up at 4.0 and due to hide at 8.0. This death shows it again at 1 + 4 =
    // 5.0, which moves the hiding to 9.0. If the first hide were still pending, the clock would
    // vanish at 8.0.
    jugador().morir(true);
    // Recording starts a second after the catch but still measures from t0, so both deaths share
    // one time axis. It runs to about 10.5 s, past the expected hide at 9.0.
    const Cambios vistos = cambios({{"reloj", [this] { return visible("Hora"); }}}, 9.5, t0);
    esperados(vistos, {{"reloj", {4.0, 5.0 + 4.0}}});
    // The second death costs its own hour, even though it falls inside the first one's sequence.
    EXPECT_EQ(estado().hora_actual, 2);
}

TEST_F(Jugador, CaughtCrouchedOrCarryingHeDropsWhatHeHoldsAndFallsHisWay) {
    struct Caso {
        bool agachado;
        bool cargando;
        const char* animacion;
    };
    // The rows cross both circumstances to show that they are independent: crouching alone picks
    // the animation, and carrying alone decides whether something is thrown.
    const Caso casos[] = {{false, false, "Morir"}, {true, false, "Morir_2"}, {false, true, "Morir"}, {true, true, "Morir_2"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << (c.agachado ? "crouched" : "standing") << (c.cargando ? ", carrying" : ""));
        cargar(R"({"name": "Llave", "components": [{"type": "ObjetoDePrueba", "etiqueta": "llave"}]})");
        // The journal is emptied before the key is picked up, so that its entries belong to this
        // row alone and still include the taking.
        testing_support::journal().clear();
        if (c.cargando) component<pruebas_jugador::ObjetoDePrueba>("Llave")->accion_general();
        jugador().controlador_fp->setCrouching(c.agachado);
        atrapar();
        // Thrown from the camera at once, before the body falls.
        const std::vector<std::string> lanzada = {"llave.tomar", "llave.lanzar"};
        // Checked before any frame has run: the throw and the emptying of the inventory happen
        // inside the catch itself.
        EXPECT_EQ(testing_support::entriesOf("llave"), c.cargando ? lanzada : std::vector<std::string>{});
        EXPECT_FALSE(encerrado::Cartera::actual()->contiene_algo());
        // The two steps bracket the start of the lost hour at 0.5 s: at 0.48 s nothing has fallen
        // yet, at 0.52 s the body and the blood are there. The 3.6 s that follow end at 4.12 s,
        // just after he is locked in.
        stepSeconds(0.48);
        EXPECT_FALSE(cuerpo().enabled());
        EXPECT_FALSE(visible("Sangre"));
        stepSeconds(0.04);
        EXPECT_TRUE(cuerpo().enabled());
        EXPECT_EQ(cuerpo().currentState(), c.animacion);
        EXPECT_TRUE(visible("Sangre"));
        // He wakes up on his feet.
        stepSeconds(3.6);
        EXPECT_FALSE(jugador().controlador_fp->crouching());
    }
}

// The scene list as the build has it, with the menu (its file written for the
// test) or without it.
class FinDelJuego : public Jugador, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Without the menu no folder is made and carpeta_ stays empty, which TearDown takes as
        // nothing to remove.
        if (!GetParam()) return;
        // The process number keeps test processes that run at the same time from writing into, or
        // deleting, each other's folder.
        carpeta_ = std::filesystem::temp_directory_path() / ("encerrado-menu-" + std::to_string(::getpid()));
        std::filesystem::create_directories(carpeta_ / "scenes");
        // The stream is a temporary, closed at the end of this statement, so the scene file is
        // complete on disk before anything can load it.
        std::ofstream(carpeta_ / "scenes" / "EscenaMenu.json") << R"({"objects": [{"name": "Menu"}]})";
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code given, a folder that cannot be removed does not throw out of the
        // teardown.
        if (!carpeta_.empty()) std::filesystem::remove_all(carpeta_, ec);
    }
    // After the house is loaded: its content lies in memory, the menu on disk.
    void con_menu() {
        platform::Project proyecto = engine().project();
        std::vector<std::string> escenas = proyecto.scenes();
        // Any entry for the menu is removed first, so both variants start from the same list and
        // the one with the menu does not hold it twice.
        std::erase(escenas, "EscenaMenu");
        if (GetParam()) {
            // The menu goes in second place, which leaves the first scene where it was. The list
            // must still hold at least one scene at this point, or begin() + 1 would lie past its
            // end.
            escenas.insert(escenas.begin() + 1, "EscenaMenu");
            engine().assets().setRoot(carpeta_);
        }
        proyecto.setScenes(escenas);
        engine().setProject(std::move(proyecto));
    }
    std::filesystem::path carpeta_;
};

TEST_P(FinDelJuego, TheSixthCatchEndsTheGameAndAsksForTheMenu) {
    anuncios_llenos = true;
    cargar();
    con_menu();
    // Five hours already lost make this catch the sixth: the count goes from 5 to 6 without
    // playing through the earlier ones.
    estado().hora_actual = 5;
    // Ghost mode is started so that the game over has something to stop; otherwise zero loops at
    // the end would prove nothing.
    anuncios().OnStartGhostMode();
    atrapar();
    const double t0 = ahora();
    // Up to 5.5 s the house looks as in play; then the panels and the enemy flip together, and the
    // fade follows 14 s later at 19.5. The clock, the advertisement and the place of the lost hour
    // are watched because they must not change at all.
    Condiciones condiciones = {
        {"reloj", [this] { return visible("Hora"); }},
        {"fin del juego", [this] { return visible("Fin del juego"); }},
        {"joystick", [this] { return visible("Joystick"); }},
        {"agacharse", [this] { return visible("Agacharse"); }},
        {"configuracion", [this] { return visible("Configuracion"); }},
        {"paquete", [this] { return visible("Paquete"); }},
        {"parpado", [this] { return visible("Parpado"); }},
        {"psicopata", [this] { return visible("Psicopata"); }},
        {"desvanecer", [this] { return visible("Desvanecer"); }},
        {"anuncio", [this] { return anuncios_mostrados() > 0; }},
        {"en el encierro", [this] { return glm::distance(jugador().transform().position(), encierro) < 0.01f; }},
    };
    // Up to the frame before the last step; the load replaces the scene.
    esperados(cambios(condiciones, 21.0, t0), {{"reloj", {}},
                                               {"fin del juego", {5.5}},
                                               {"joystick", {5.5}},
                                               {"agacharse", {5.5}},
                                               {"configuracion", {5.5}},
                                               {"paquete", {5.5}},
                                               {"parpado", {5.5, 5.5 + 5.33333}},
                                               {"psicopata", {5.5}},
                                               {"desvanecer", {19.5}},
                                               {"anuncio", {}},
                                               {"en el encierro", {}}});
    EXPECT_EQ(estado().hora_actual, 6);
    // This pointer is read again after the menu has replaced the house, so the check relies on the
    // manager living through the load.
    auto* ads = encerrado::AdsManager::instance.get();
    ASSERT_NE(ads, nullptr);
    // Ten frames of 0.02 s carry the game from 21.0 to about 21.2 s, over the last step. No
    // advertisement had been shown by 21.0, so the one counted below belongs to these frames.
    for (int i = 0; i < 10; ++i) paso_sin_anuncios();
    EXPECT_EQ(ads->ghostModeLoops(), 0) << "the game over ends ghost mode's advertisements";
    EXPECT_EQ(anuncios_mostrados(), 1) << "and asks for one";
    if (GetParam()) {
        EXPECT_EQ(engine().activeScene().name(), "EscenaMenu");
        EXPECT_NE(find("Menu"), nullptr);
    } else {
        // No menu in the build: one error line, and the house goes on.
        EXPECT_TRUE(log().contains("scene 'EscenaMenu' is not in the build's scene list"));
        EXPECT_EQ(engine().activeScene().name(), "Prueba");
        stepSeconds(1);
        // The extra second shows that a refused load is not tried again each frame: the line has
        // still been logged only once.
        EXPECT_EQ(log().count("EscenaMenu"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(ConYSinMenu, FinDelJuego, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& caso) { return caso.param ? "MenuInTheBuild" : "NoMenu"; });

// A glide of smoothness 3 lasts 3 / 2.5 = 1.2 s. Begun 3.5 s after the catch, it would run to 4.7,
// past the moment at 4.0 when he is placed, and could drag him out of there.
TEST_F(Jugador, AGlideBegunWhileDeadIsStoppedBeforeHeIsLockedIn) {
    cargar(R"({"name": "Agujero", "position": [0, 0.9, -10]})");
    atrapar();
    // A crawl pressed just before the lost hour places him.
    stepSeconds(3.5);
    ASSERT_TRUE(jugador().muerto);
    jugador().lerp(find("Agujero")->transform(), 3);
    ASSERT_TRUE(vista().hacer_ojos_ciegos);
    const double t0 = ahora();
    // Times count from the glide, so 4.0 after the catch is 0.5 here and 11.8 is 8.3. Sight comes
    // back at 0.5 and not at 1.2, since the glide is cut short. Movement waits for the lost hour's
    // own end, and a single change for the place means that nothing pulled him away again.
    esperados(cambios({{"movimiento", [this] { return se_mueve(); }},
                       {"ciego", [this] { return vista().hacer_ojos_ciegos; }},
                       {"en el encierro",
                        [this] { return glm::distance(jugador().transform().position(), encierro) < 1e-3f; }}},
                      8.5, t0),
              {{"movimiento", {11.8 - 3.5}}, {"ciego", {0.5}}, {"en el encierro", {0.5}}});
}

TEST_F(Jugador, AGlideBlindsTheEnemyAndGivesMovementBackWhenItEnds) {
    struct Caso {
        const char* que;
        float suavidad;
        double segunda;  // a second glide this long after the first; < 0 none
        bool muerto;
        std::vector<double> movimiento;  // changes after the first call
        std::vector<double> ciego;
    };
    // The lone glide ends after 1.2 s. The replaced one ends at 0.6 + 1.2 = 1.8, with nothing at
    // 1.2, so the first glide's ending must not fire. With no smoothness the glide is over inside
    // the call, before recording begins, and leaves no change to see.
    const Caso casos[] = {
        {"a glide alone, 3 / 2.5 s", 3, -1, false, {1.2}, {1.2}},
        {"a second glide replaces the first", 3, 0.6, false, {1.8}, {1.8}},
        {"a glide that ends while he is dead", 3, -1, true, {}, {1.2}},
        {"no smoothness: over at once", 0, -1, false, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        cargar(R"({"name": "Agujero", "position": [0, 0.9, 4]})");
        // Electrocution is the death used here because it never wakes him: a catch would hand
        // movement back later by itself and move him to another place.
        if (c.muerto) jugador().electrocutar();
        else jugador().movimiento_estado(true);
        const vec3 inicio = jugador().transform().position();
        platform::Transform& destino = find("Agujero")->transform();
        const Condiciones condiciones = {{"movimiento", [this] { return se_mueve(); }},
                                         {"ciego", [this] { return vista().hacer_ojos_ciegos; }}};
        const double t0 = ahora();
        jugador().lerp(destino, c.suavidad);
        const bool ciego_al_empezar = vista().hacer_ojos_ciegos;
        Cambios vistos = cambios(condiciones, c.segunda > 0 ? c.segunda : 2.5, t0);
        if (c.segunda > 0) {
            jugador().lerp(destino, c.suavidad);
            // Both recordings measure from t0, so the second one's times can be appended to the
            // first one's and stay in order.
            for (auto& [que, tiempos] : cambios(condiciones, 2.5, t0)) vistos[que].insert(vistos[que].end(), tiempos.begin(), tiempos.end());
        }
        EXPECT_EQ(ciego_al_empezar, c.suavidad > 0);
        esperados(vistos, {{"movimiento", c.movimiento}, {"ciego", c.ciego}});
        // The end of a glide gives movement back only to a living player; the enemy's sight
        // returns in either case.
        EXPECT_EQ(se_mueve(), !c.muerto);
        EXPECT_FALSE(vista().hacer_ojos_ciegos);
        if (c.suavidad > 0) {
            // The glide closes in on its target without having to land on it: less than a tenth of
            // the starting distance may remain.
            EXPECT_LT(glm::distance(jugador().transform().position(), destino.position()),
                      0.1f * glm::distance(inicio, destino.position()));
        }
    }
}

TEST_F(Jugador, ElectrocutionLeavesHimDeadAndLosesNoHour) {
    // Advertisements are available here, so the count of zero at the end means that none was asked
    // for, not that none could be filled.
    anuncios_llenos = true;
    cargar();
    jugador().movimiento_estado(true);
    component<encerrado::Agitacion>("Agitacion")->activada = true;
    jugador().electrocutar();
    EXPECT_TRUE(jugador().muerto);
    EXPECT_FALSE(se_mueve());
    EXPECT_FALSE(component<encerrado::Agitacion>("Agitacion")->activada);
    EXPECT_TRUE(cuerpo().enabled());
    EXPECT_EQ(cuerpo().currentState(), "Electrocutar");
    EXPECT_FALSE(jugador().mirar_a->enabled()) << "the view does not swing";
    // Longer than the 16.8 s a whole lost hour takes, so any delayed part of it set going by
    // mistake would have shown by now.
    stepSeconds(20);
    EXPECT_TRUE(jugador().muerto);
    EXPECT_FALSE(se_mueve());
    EXPECT_EQ(estado().hora_actual, 0);
    EXPECT_EQ(anuncios_mostrados(), 0);
    for (const char* panel : {"Sangre", "Sangre estatica", "Hora", "Fin del juego", "Parpado"})
        EXPECT_FALSE(visible(panel)) << panel;
    EXPECT_FALSE(enemigo().inmovil);
}

TEST_F(Jugador, HeFallsAtAConstantSpeedUntilAFloorTrigger) {
    // Off the edge of the floor, over a trigger tagged "Piso" 3 m down.
    cargar(R"({"name": "Derrumbe", "tag": "Piso", "position": [20, -3, 0],
               "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 1, 4]}]})");
    jugador().transform().setPosition({20, 0.9f, 0});
    step();
    jugador().asignar_en_el_aire(true);
    EXPECT_TRUE(jugador().en_el_aire);
    EXPECT_FALSE(se_mueve());
    stepSeconds(0.2);
    // At 9 m/s for 0.2 s he drops 1.8 m, from 0.9 to -0.9. Under gravity the distance would grow
    // with the square of the time instead.
    EXPECT_NEAR(jugador().transform().position().y, 0.9f - 9 * 0.2f, 1e-3);
    EXPECT_NEAR(jugador().transform().position().x, 20, 1e-5);
    // The capsule's foot reaches the trigger's top (-2.5) at y -1.6.
    EXPECT_TRUE(hasta([this] { return !jugador().cayendo; }, 0.5));
    EXPECT_FALSE(jugador().en_el_aire);
    EXPECT_TRUE(se_mueve());
    // The trigger is only noticed on a frame, so he may sink a little past -1.6. Two frames of
    // 0.02 s at 9 m/s allow 0.36 m, down to -1.96.
    EXPECT_GT(jugador().transform().position().y, -1.6f - 9 * 0.04f);

    // Entering one while standing gives movement back too.
    jugador().movimiento_estado(false);
    // He is first taken well away for two frames, so that being put back into the trigger counts
    // as a new entry and not as a contact that never ended.
    jugador().transform().setPosition({0, 0.9f, 10});
    step(2);
    jugador().transform().setPosition({20, -3, 0});
    step(2);
    EXPECT_TRUE(se_mueve());
}

TEST_F(Jugador, TheChasePointIsTheFloorUnderHimWithinTwoMetres) {
    struct Caso {
        const char* que;
        vec3 jugador;
        vec3 punto;       // posicion_para_la_persecucion
        vec3 persigue;    // where the sight sends the enemy
    };
    // A zero point stands for no floor found. Fondo is on the right layer but its top is at -2.5,
    // 3.4 m below him, and Caja is near enough but on the wrong layer. On the ghost floor the
    // surface under him is at (-20, 0, 0), so the expected (-20, -0.5, 1) can only be the object's
    // own position.
    const Caso casos[] = {
        {"on the floor", {2, 0.9f, 8}, {2, 0, 8}, {2, 0, 8}},
        {"on a ghost floor: its object's position", {-20, 0.9f, 0}, {-20, -0.5f, 1}, {-20, -0.5f, 1}},
        {"over a deep hole: none, so the player himself", {20, 0.9f, 0}, {0, 0, 0}, {20, 0.9f, 0}},
        {"over a box of another layer: none", {0, 0.9f, 20}, {0, 0, 0}, {0, 0.9f, 20}},
    };
    cargar(R"({"name": "Fantasma", "layer": "PisoAgenteFantasma", "position": [-20, -0.5, 1],
               "components": [{"type": "BoxCollider", "size": [4, 1, 4], "center": [0, 0, -1]}]},
              {"name": "Fondo", "tag": "Piso", "layer": "PisoAgente", "position": [20, -3, 0],
               "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]},
              {"name": "Caja", "layer": "Estatico", "position": [0, 0, 20],
               "components": [{"type": "BoxCollider", "size": [2, 0.2, 2]}]})");
    // Held where he is put.
    jugador().movimiento_estado(false);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        jugador().transform().setPosition(c.jugador);
        step(2);
        const vec3 p = jugador().posicion_para_la_persecucion();
        EXPECT_LT(glm::distance(p, c.punto), 1e-3f) << p.x << ", " << p.y << ", " << p.z;
        // The chase is called directly and its destination read before another frame, so the
        // enemy's own states cannot replace it in between. Without a floor point it must fall back
        // on the player's position, not head for the origin.
        vista().persecucion();
        EXPECT_LT(glm::distance(enemigo().destino_actual, c.persigue), 1e-3f);
    }
}

}  // namespace
