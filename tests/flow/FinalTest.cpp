// The ending on the player's camera and the exit that its animation
// switches on: the camera leaves the player for an object at the origin,
// two log lines a second and five seconds after the door, the lights, the
// black screen by the clip's event; then the end sign at 6.7 s and one
// return to the menu at 12 s of the exit.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "app/GameSetup.h"
#include "flow/CamaraFinal.h"
#include "flow/EstadoEscenaSalida.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "world/player/ObjetosEnMano.h"

using encerrado::CamaraFinal;
using encerrado::EstadoEscenaSalida;
using platform::vec3;

namespace pruebas_final {
namespace {

// One frame is the finest grain of the checks below: events are looked for one to three frames
// either side of their moment.
constexpr double dt = 0.01;

// The camera's own animation, as small as the ending needs: the walk out
// ends by blacking the screen out and switching the exit on; the run keeps
// the exit on and moves the camera.
constexpr const char* cinematica = R"({"length": 3,
  "tracks": [{"path": "Salida", "property": "active", "keys": [{"t": 0, "value": false}, {"t": 2.5, "value": true}]}],
  "events": [{"t": 2, "method": "activar_pantalla_negra"}]})";
// The position track has an empty path, so it moves the object that carries the animator, the
// camera itself; z runs from -10 to -30, which a test uses to see that the clip plays.
constexpr const char* escapar = R"({"length": 12,
  "tracks": [{"path": "Salida", "property": "active", "keys": [{"t": 0, "value": true}]},
             {"path": "", "property": "position", "keys": [{"t": 0, "value": [0, 1.5, -10]}, {"t": 12, "value": [0, 1.5, -30]}]}]})";
// Reposo, the default, has no clip: no animation moves the camera or the exit until one of the
// other two states is played.
constexpr const char* controlador = R"({"defaultState": "Reposo", "states": [{"name": "Reposo"},
  {"name": "Cinematica_1", "clip": "pruebas/cinematica.clip.json"},
  {"name": "CamaraEscapar", "clip": "pruebas/escapar.clip.json"}]})";

// Builds the whole ending in one scene: the player with the camera under him, the exit under the
// camera, the enemy, the HUD and the advertising policy. Tests call Finalize or switch the exit
// on, step the engine and read the objects, the log and the recorded menu loads.
class Final : public testing_support::EngineFixture {
protected:
    Final() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        // Each clip is stored under the very path by which the controller names it, so no file has
        // to exist for it.
        poner<platform::AnimationClip>("pruebas/cinematica.clip.json", cinematica);
        poner<platform::AnimationClip>("pruebas/escapar.clip.json", escapar);
        poner<platform::AnimatorController>("pruebas/camara.controller.json", controlador);

        // A build whose menu is a file of this test.
        std::filesystem::create_directories(carpeta_ / "scenes");
        std::ofstream(carpeta_ / "scenes" / "EscenaMenu.json") << R"({"objects": [{"name": "Menu"}]})";
        // The root and the scene list are set before a test loads its scene; the menu is then
        // found by name in the folder written above.
        engine().assets().setRoot(carpeta_);
        platform::Project proyecto = engine().project();
        proyecto.setScenes({"Prueba", "EscenaMenu"});
        engine().setProject(proyecto);
        engine().scenes().onSceneLoaded(vivo_, [this](platform::Scene& s) {
            if (s.name() == "EscenaMenu") cargas_del_menu_.push_back(engine().time().now());
        });
    }
    ~Final() override {
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }

    // Works for an asset type with a static parseText(text, path, errors); each parse error
    // becomes a test failure.
    template <class T>
    void poner(const std::string& ruta, const char* texto) {
        std::vector<std::string> errores;
        auto valor = T::parseText(texto, ruta, errores);
        for (auto& e : errores) ADD_FAILURE() << e;
        engine().assets().put<T>(ruta, valor);
    }

    void cargar() {
        // One hidden model for each index below ObjetosEnMano::cantidad, named by its index and
        // joined with commas for the JSON array.
        std::string manos;
        for (int i = 0; i < encerrado::ObjetosEnMano::cantidad; ++i)
            manos += std::string(i ? ", " : "") + R"({"name": "Modelo )" + std::to_string(i) + R"(", "active": false})";
        // The player stands away from the origin and turned by 90 degrees, so a camera that stayed
        // with him could not pass for one that moved to the object at the origin. The camera's
        // animator starts disabled and the exit starts hidden, so the ending itself has to switch
        // them on.
        loadScene(R"({"objects": [
          {"name": "Politica", "components": [{"type": "AdsManager"}]},
          {"name": "HUD", "components": [{"type": "UI_Canvas", "pantalla_negra": "Negro", "cartel_fin": "Fin"}],
           "children": [{"name": "Negro", "active": false}, {"name": "Fin", "active": false}]},
          {"name": "Psicopata", "position": [4, 0, 4], "components": [{"type": "Psicopata"}]},
          {"name": "Jugador", "tag": "Jugador", "position": [2, 0.9, -3], "rotation": [0, 90, 0],
           "components": [{"type": "Jugador"}],
           "children": [
             {"name": "Suelo"},
             {"name": "Camara", "position": [0, 0.65, 0],
              "components": [{"type": "Camera"}, {"type": "Camara"},
                {"type": "Animator", "enabled": false, "controller": "pruebas/camara.controller.json"},
                {"type": "CamaraFinal", "lightGround": "/Jugador/Suelo", "lightPlayer": "/Jugador/Camara/Luz"}],
              "children": [
                {"name": "Manos", "components": [{"type": "ObjetosEnMano"}], "children": [)" + manos + R"(]},
                {"name": "Luz", "active": false},
                {"name": "Salida", "active": false,
                 "components": [{"type": "EstadoEscenaSalida", "camara": "/Jugador/Camara"}]}]}]}]})");
        step(1, dt);
    }

    // These look the camera up by name on each call, so they go on working after it changes
    // parent, but not after the menu scene has replaced this one.
    CamaraFinal& camara_final() { return *component<CamaraFinal>("Camara"); }
    platform::Animator& animador() { return *component<platform::Animator>("Camara"); }
    bool mostrado(const char* nombre) { return find(nombre)->activeSelf(); }
    // Seconds since `inicio_`.
    double ahora() { return engine().time().now() - inicio_; }
    void hasta(double segundos) {
        while (ahora() < segundos - 1e-6) step(1, dt);
    }
    int lineas(const std::string& texto) {
        // Compares the whole text, so a line that is logged twice counts as 2 and a longer line
        // that contains it does not count.
        int n = 0;
        for (const auto& l : log().lines()) n += l.text == texto;
        return n;
    }

    std::filesystem::path carpeta_ =
        std::filesystem::temp_directory_path() / ("encerrado-test-final-" + std::to_string(::getpid()));
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
    // Engine times of the loads and not just a number, so tests can check both how often and when.
    std::vector<double> cargas_del_menu_;
    double inicio_ = 0;
};

}  // namespace

TEST_F(Final, TheCameraLeavesThePlayerAtOneSecondAndTheLightsSwitchAtFive) {
    cargar();
    EXPECT_FALSE(log().contains("CamaraFinal")) << "everything the ending needs is found";
    EXPECT_FALSE(animador().enabled());
    const vec3 antes = find("Camara")->transform().position();
    inicio_ = engine().time().now();
    camara_final().Finalize();

    hasta(CamaraFinal::espera_inicial - dt);
    EXPECT_EQ(lineas("Abrir >>>>>> 1"), 0);
    EXPECT_EQ(find("Entidad"), nullptr);
    EXPECT_TRUE(mostrado("Jugador"));
    EXPECT_EQ(find("Camara")->transform().position(), antes) << "the camera waits with the player";
    step(1, dt);
    EXPECT_EQ(lineas("Abrir >>>>>> 1"), 1) << "at 1 s";
    platform::SceneObject* entidad = find("Entidad");
    ASSERT_NE(entidad, nullptr);
    EXPECT_EQ(entidad->parent(), nullptr);
    EXPECT_EQ(entidad->transform().position(), vec3(0));
    EXPECT_EQ(find("Camara")->parent(), entidad);
    EXPECT_FALSE(mostrado("Jugador"));
    EXPECT_FALSE(mostrado("Psicopata"));
    EXPECT_TRUE(find("Camara")->activeInHierarchy()) << "out from under the hidden player";
    EXPECT_TRUE(animador().enabled());
    EXPECT_EQ(animador().currentState(), "Cinematica_1");
    EXPECT_TRUE(encerrado::ObjetosEnMano::mujer->activeSelf()) << "the woman in his arms";
    // The lights wait for their own moment: nothing about them changes when the camera moves.
    EXPECT_TRUE(mostrado("Suelo"));
    EXPECT_FALSE(mostrado("Luz"));

    hasta(CamaraFinal::espera_inicial + CamaraFinal::espera_luces - dt);
    EXPECT_EQ(lineas("Abrir >>>>>> 2"), 0);
    EXPECT_TRUE(mostrado("Suelo"));
    step(1, dt);
    EXPECT_EQ(lineas("Abrir >>>>>> 2"), 1) << "at 5 s";
    EXPECT_FALSE(mostrado("Suelo"));
    EXPECT_TRUE(mostrado("Luz"));
    // Two more seconds give a repeated line or a second object at the origin time to show up.
    stepSeconds(2);
    EXPECT_EQ(lineas("Abrir >>>>>> 1"), 1);
    EXPECT_EQ(lineas("Abrir >>>>>> 2"), 1);
    int entidades = 0;
    for (platform::SceneObject* raiz : engine().activeScene().roots()) entidades += raiz->name() == "Entidad";
    EXPECT_EQ(entidades, 1);
}

TEST_F(Final, TheClipBlacksTheScreenOutAndSwitchesTheExitOnWhichReturnsToTheMenuOnce) {
    cargar();
    // Starts the timer before the ending, or the count of 0 at the end would prove nothing.
    encerrado::AdsManager::instance->OnStartGhostMode();
    ASSERT_EQ(encerrado::AdsManager::instance->ghostModeLoops(), 1);
    inicio_ = engine().time().now();
    camara_final().Finalize();

    // The test clip: the black screen at 2 s and the exit at 2.5 s of it.
    hasta(CamaraFinal::espera_inicial + 2 - dt);
    EXPECT_FALSE(mostrado("Negro"));
    step(1, dt);
    EXPECT_TRUE(mostrado("Negro")) << "by the clip's event";
    EXPECT_FALSE(mostrado("Salida"));
    while (!mostrado("Salida") && ahora() < 10) step(1, dt);
    // The loop above gives up at 10 s, so a clip that never shows the exit fails here.
    ASSERT_TRUE(mostrado("Salida")) << "by the clip's track";
    const double salida = ahora();
    // The clip begins when the camera leaves at 1 s, and its track shows the exit 2.5 s later: 3.5
    // s, give or take two frames.
    EXPECT_NEAR(salida, CamaraFinal::espera_inicial + 2.5, 2 * dt);
    step(1, dt);
    EXPECT_EQ(animador().currentState(), "CamaraEscapar") << "the exit plays the escape";
    EXPECT_TRUE(mostrado("Salida")) << "the escape keeps the exit on";

    // The exit counts from its own first run, which need not be the frame in which it was seen to
    // appear, hence two frames of margin on each side.
    hasta(salida + EstadoEscenaSalida::espera_cartel - 2 * dt);
    EXPECT_FALSE(mostrado("Fin"));
    hasta(salida + EstadoEscenaSalida::espera_cartel + 2 * dt);
    EXPECT_TRUE(mostrado("Fin")) << "the end sign at 6.7 s";
    EXPECT_NE(find("Camara")->transform().position().z, -10.0f) << "the escape camera moves";

    hasta(salida + EstadoEscenaSalida::espera_menu - 2 * dt);
    EXPECT_TRUE(cargas_del_menu_.empty()) << "not before 12 s";
    EXPECT_EQ(encerrado::AdsManager::instance->ghostModeLoops(), 1);
    hasta(salida + EstadoEscenaSalida::espera_menu + 0.5);
    ASSERT_EQ(cargas_del_menu_.size(), 1u);
    // 3.5 s plus 12 s puts the load near 15.5 s after Finalize.
    EXPECT_NEAR(cargas_del_menu_[0] - inicio_, salida + EstadoEscenaSalida::espera_menu, 3 * dt) << "at 12 s";
    EXPECT_EQ(engine().activeScene().name(), "EscenaMenu");
    ASSERT_TRUE(encerrado::AdsManager::instance) << "the advertising policy is persistent";
    EXPECT_EQ(encerrado::AdsManager::instance->ghostModeLoops(), 0) << "the ghost-mode timer is stopped";
    // Longer than the 12 s of a full exit, so a second countdown would have ended within it.
    stepSeconds(13);
    EXPECT_EQ(cargas_del_menu_.size(), 1u) << "asked for once";
}

TEST_F(Final, TheExitAloneShowsTheSignAtSixPointSevenAndLeavesAtTwelve) {
    // Switched on by hand: the exit counts from its own first run, whatever
    // the ending did before.
    cargar();
    inicio_ = engine().time().now();
    // No Finalize here: the camera's animator is still disabled and the camera still under the
    // player, and the exit has to play the escape from that state.
    find("Salida")->setActive(true);
    step(1, dt);
    EXPECT_EQ(animador().currentState(), "CamaraEscapar");
    hasta(EstadoEscenaSalida::espera_cartel - dt);
    EXPECT_FALSE(mostrado("Fin"));
    hasta(EstadoEscenaSalida::espera_cartel + dt);
    EXPECT_TRUE(mostrado("Fin"));
    hasta(EstadoEscenaSalida::espera_menu - dt);
    EXPECT_TRUE(cargas_del_menu_.empty()) << "5.3 s after the sign, not before";
    hasta(EstadoEscenaSalida::espera_menu + 0.1);
    ASSERT_EQ(cargas_del_menu_.size(), 1u);
    EXPECT_NEAR(cargas_del_menu_[0] - inicio_, EstadoEscenaSalida::espera_menu, 2 * dt);
}

TEST_F(Final, SaysWhatTheEndingAndTheExitLack) {
    // Neither component gets a reference, and the scene has no player, enemy or animator, so each
    // of the six messages has its cause here.
    loadScene(R"({"objects": [{"name": "Camara", "components": [{"type": "CamaraFinal"}],
                                "children": [{"name": "Salida", "components": [{"type": "EstadoEscenaSalida"}]}]}]})");
    for (const char* falta : {"no player", "no enemy", "no animator with \"Cinematica_1\"", "no lightGround",
                              "no lightPlayer", "no camera with an animator with \"CamaraEscapar\""})
        EXPECT_TRUE(log().contains(falta)) << falta;
    // And it plays what it can: the log lines, the object at the origin.
    component<CamaraFinal>("Camara")->Finalize();
    stepSeconds(5.1);
    EXPECT_EQ(lineas("Abrir >>>>>> 1"), 1);
    EXPECT_EQ(lineas("Abrir >>>>>> 2"), 1);
    // Without this check the comparison below could pass with two null pointers.
    ASSERT_NE(find("Entidad"), nullptr);
    EXPECT_EQ(find("Camara")->parent(), find("Entidad"));
}

}  // namespace pruebas_final
