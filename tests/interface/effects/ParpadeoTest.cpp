// The eyelids: the opening as the game scene starts, the animated blink
// after a catch, and the two lights switched at the end of either.
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "interface/effects/Parpadeo.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/physics/FirstPersonLook.h"
#include "tests/support/EngineFixture.h"
#include "world/player/Jugador.h"

using encerrado::Parpadeo;

namespace pruebas_parpadeo {
namespace {

class Parpados : public testing_support::EngineFixture {
protected:
    Parpados() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        std::vector<std::string> errores;
        auto controlador = platform::AnimatorController::parseText(
            R"({"defaultState": "Cerrado", "states": [{"name": "Cerrado"}, {"name": "Parpado2"}]})",
            "parpado.controller.json", errores);
        for (auto& e : errores) ADD_FAILURE() << e;
        engine().assets().put<platform::AnimatorController>("animations/parpado.controller.json", controlador);
    }

    // The player with his look switched off, the HUD with the eyelids and
    // the movement group, the two lights and the eyelids' own object away
    // from its parent's origin.
    static std::string escena(bool con_hud = true) {
        const std::string hud = R"(,
          {"name": "HUD", "components": [{"type": "UI_Canvas", "parpado": "Parpado", "joystick": "Joystick",
             "agacharse": "Agacharse", "mano": "Mano", "dejar_caer": "DejarCaer", "configuracion": "Configuracion"}],
           "children": [
             {"name": "Parpado", "active": false,
              "components": [{"type": "Animator", "controller": "animations/parpado.controller.json"}]},
             {"name": "Joystick"}, {"name": "Agacharse"}, {"name": "Mano"}, {"name": "DejarCaer"},
             {"name": "Configuracion"}]})";
        return R"({"objects": [
          {"name": "Jugador", "components": [{"type": "FirstPersonLook", "enabled": false}, {"type": "Jugador"}],
           "children": [{"name": "Ojos", "position": [0, 0.65, 0],
             "children": [{"name": "Parpadeo", "position": [0.1, 0.2, 0.3], "components": [
               {"type": "Parpadeo", "lightGround": "/LuzSuelo", "lightPlayer": "/LuzJugador"}]}]}]},
          {"name": "LuzSuelo"},
          {"name": "LuzJugador", "active": false})" +
               (con_hud ? hud : "") + "]}";
    }

    bool activo(const std::string& nombre) { return find(nombre)->activeSelf(); }
    bool se_mueve() { return component<platform::FirstPersonLook>("Jugador")->enabled(); }
    Parpadeo& parpadeo() { return *component<Parpadeo>("Parpadeo"); }
    double ahora() { return engine().time().now(); }

    // What can be seen of the eyelids and the player, by name.
    std::map<std::string, bool> estado() {
        std::map<std::string, bool> e{{"parpado", activo("Parpado")},     {"joystick", activo("Joystick")},
                                      {"mano", activo("Mano")},           {"configuracion", activo("Configuracion")},
                                      {"movimiento", se_mueve()},         {"lightGround", activo("LuzSuelo")},
                                      {"lightPlayer", activo("LuzJugador")}};
        return e;
    }

    // Steps frames of `dt` for `segundos` and gives, for each thing that
    // changed, the time after `desde` of the frame it first changed in.
    std::map<std::string, double> cambios(double segundos, double desde, double dt = 0.02) {
        std::map<std::string, double> vistos;
        const std::map<std::string, bool> antes = estado();
        const double fin = ahora() + segundos;
        while (ahora() < fin - 1e-9) {
            step(1, dt);
            for (const auto& [que, valor] : estado())
                if (valor != antes.at(que) && !vistos.count(que)) vistos[que] = ahora() - desde;
        }
        return vistos;
    }

    // The eyes already open, as after the opening: movement group shown,
    // movement on, lights switched.
    void tras_la_apertura() {
        stepSeconds(7);
        ASSERT_TRUE(se_mueve());
        ASSERT_FALSE(activo("Parpado"));
    }
};

TEST_F(Parpados, AtTheStartTheEyesOpenAfter5_6667sAndMovementComesASecondLater) {
    loadScene(escena());
    step(1);  // the first run
    const double inicio = ahora();
    EXPECT_TRUE(activo("Parpado")) << "the eyelids are shown at once";
    for (const char* boton : {"Joystick", "Agacharse", "Mano", "DejarCaer", "Configuracion"})
        EXPECT_FALSE(activo(boton)) << boton << ": the movement group is hidden until the eyes have opened";
    EXPECT_FALSE(se_mueve());
    EXPECT_TRUE(activo("LuzSuelo"));

    const double dt = 0.02;
    const std::map<std::string, double> vistos = cambios(8, inicio, dt);
    const struct {
        const char* que;
        double desde;
    } filas[] = {{"parpado", 5.6667},      {"joystick", 6.6667},    {"mano", 6.6667},
                 {"configuracion", 6.6667}, {"movimiento", 6.6667}, {"lightGround", 6.6667},
                 {"lightPlayer", 6.6667}};
    for (const auto& f : filas) {
        ASSERT_TRUE(vistos.count(f.que)) << f.que << " never changed";
        // The first frame at or after each wait's end; the second wait
        // begins on the frame the first ended in.
        const double tolerancia = std::string(f.que) == "parpado" ? dt : 2 * dt;
        EXPECT_GE(vistos.at(f.que), f.desde - 1e-6) << f.que;
        EXPECT_LT(vistos.at(f.que), f.desde + tolerancia) << f.que;
    }
    EXPECT_EQ(find("Parpadeo")->transform().localPosition(), platform::vec3(0)) << "its own object goes to its parent's origin";
    // The eyelids report nothing (the bare player of this scene lacks his body, which he reports).
    for (const auto& linea : log().lines())
        if (linea.text.rfind("Jugador (Jugador)", 0) != 0) {
            EXPECT_EQ(linea.level, platform::Log::Level::Info) << linea.text;
        }
}

struct Llamada {
    int modo;
    bool parpado_antes;            // shown before the call
    bool parpado_tras_llamada;     // shown right after it
    std::optional<double> oculto;  // the eyelids hide this long after the call
    std::optional<double> movido;  // the movement group and the movement come back
    bool luces;                    // the lights are switched, with the hiding or the movement
    const char* estado;            // the overlay's state right after the call
};

class ActivarParpadeo : public Parpados, public testing::WithParamInterface<Llamada> {};

TEST_P(ActivarParpadeo, RunsTheBlinkTheOpeningOrNothing) {
    const Llamada& l = GetParam();
    loadScene(escena());
    tras_la_apertura();
    // As the caller leaves things after a catch: controls hidden, movement
    // off, the lights back as at the start.
    encerrado::UI_Canvas::ui_canvas->estado_ui_de_movimiento(false);
    component<encerrado::Jugador>("Jugador")->movimiento_estado(false);
    find("LuzSuelo")->setActive(true);
    find("LuzJugador")->setActive(false);
    find("Parpado")->setActive(l.parpado_antes);

    const double llamada = ahora();
    parpadeo().ActivarParpadeo(l.modo);
    EXPECT_EQ(activo("Parpado"), l.parpado_tras_llamada);
    EXPECT_EQ(component<platform::Animator>("Parpado")->currentState(), l.estado);

    const std::map<std::string, double> vistos = cambios(8, llamada);
    auto cuando = [&](const char* que) -> std::optional<double> {
        auto it = vistos.find(que);
        return it == vistos.end() ? std::nullopt : std::optional<double>(it->second);
    };
    auto en_su_frame = [](std::optional<double> visto, std::optional<double> esperado, const char* que) {
        ASSERT_EQ(visto.has_value(), esperado.has_value()) << que;
        if (!esperado) return;
        EXPECT_GE(*visto, *esperado - 1e-6) << que;
        EXPECT_LT(*visto, *esperado + 0.04) << que;
    };
    en_su_frame(cuando("parpado"), l.oculto, "parpado");
    en_su_frame(cuando("joystick"), l.movido, "joystick");
    en_su_frame(cuando("movimiento"), l.movido, "movimiento");
    std::optional<double> luces;
    if (l.luces) luces = l.movido.has_value() ? l.movido : l.oculto;
    en_su_frame(cuando("lightGround"), luces, "lightGround");
    en_su_frame(cuando("lightPlayer"), luces, "lightPlayer");
}

INSTANTIATE_TEST_SUITE_P(
    Modos, ActivarParpadeo,
    testing::Values(Llamada{2, false, true, 5.33333, std::nullopt, true, "Parpado2"},
                    Llamada{1, true, true, 5.6667, 6.6667, true, "Cerrado"},
                    // The opening alone neither shows the eyelids nor hides the controls.
                    Llamada{1, false, false, std::nullopt, 6.6667, true, "Cerrado"},
                    Llamada{0, true, true, std::nullopt, std::nullopt, false, "Cerrado"},
                    Llamada{3, true, true, std::nullopt, std::nullopt, false, "Cerrado"}),
    [](const testing::TestParamInfo<Llamada>& p) {
        return "modo" + std::to_string(p.param.modo) + (p.param.parpado_antes ? "" : "_sin_parpado");
    });

TEST_F(Parpados, TwoBlinksRunSideBySideEachEndingOnItsOwn) {
    loadScene(escena());
    tras_la_apertura();
    parpadeo().ActivarParpadeo(2);
    stepSeconds(2);
    parpadeo().ActivarParpadeo(2);
    EXPECT_EQ(engine().routines().count(parpadeo()), 2);
    stepSeconds(3.4);  // the first has ended and hidden the eyelids
    EXPECT_FALSE(activo("Parpado"));
    EXPECT_EQ(engine().routines().count(parpadeo()), 1);
    stepSeconds(2);
    EXPECT_EQ(engine().routines().count(parpadeo()), 0);
}

TEST_F(Parpados, WithoutAHudThePlayerStillGetsHisMovementBack) {
    loadScene(escena(false));
    step(1);
    EXPECT_EQ(log().count("no HUD canvas"), 1);
    stepSeconds(6.6);
    EXPECT_FALSE(se_mueve());
    stepSeconds(0.2);
    EXPECT_TRUE(se_mueve());
    EXPECT_FALSE(find("LuzSuelo")->activeSelf());
    EXPECT_TRUE(find("LuzJugador")->activeSelf());
    parpadeo().ActivarParpadeo(2);
    stepSeconds(6);
    EXPECT_EQ(log().count("no HUD canvas"), 1) << "one line, at the start";
}

}  // namespace
}  // namespace pruebas_parpadeo
