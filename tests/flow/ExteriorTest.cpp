// The outdoor intro: the loader and the game scene after 11 s, or after the
// skip button; the game scene is asked for once, whichever way.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "flow/Exterior.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Scene.h"
#include "platform/ui/InterfaceSystem.h"
#include "tests/support/EngineFixture.h"

using encerrado::Exterior;

namespace pruebas_exterior {
namespace {

// Steps of a hundredth put moments such as 10.99 s and 11 s on frame ends, so a check can look at
// the frame before and the frame of an event.
constexpr double dt = 0.01;

// Runs the intro in a small scene with the game's own setup, a two-state loader controller and a
// build whose second scene is a near-empty game scene; a handler counts how often that scene
// loads.
class Intro : public testing_support::EngineFixture {
protected:
    Intro() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        std::vector<std::string> errores;
        // Both states lack a clip: the tests read only the name of the state that the loader is
        // in.
        auto controlador = platform::AnimatorController::parseText(
            R"({"defaultState": "Espera", "states": [{"name": "Espera"}, {"name": "Cargar"}]})",
            "cargador.controller.json", errores);
        // A mistake in the JSON above fails the test here instead of showing later as a loader
        // that never changes state.
        for (auto& e : errores) ADD_FAILURE() << e;
        engine().assets().put<platform::AnimatorController>("animations/cargador.controller.json", controlador);

        // A build whose game scene is a file of this test.
        std::filesystem::create_directories(carpeta_ / "scenes");
        std::ofstream(carpeta_ / "scenes" / "EscenaJuego.json") << R"({"objects": [{"name": "Casa"}]})";
        engine().assets().setRoot(carpeta_);
        platform::Project proyecto = engine().project();
        proyecto.setScenes({"Prueba", "EscenaJuego"});
        engine().setProject(proyecto);
        engine().scenes().onSceneLoaded(vivo_, [this](platform::Scene& s) {
            if (s.name() == "EscenaJuego") ++cargas_del_juego_;
        });
    }
    ~Intro() override {
        // The overload with an error code does not throw for a file system error, which in a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }

    void cargar(bool con_cargador = true, bool con_boton = true) {
        // The component's JSON is left open here, so that each reference can be added or left out;
        // the brace that starts the scene's next piece closes it.
        std::string exterior = R"({"type": "Exterior")";
        if (con_cargador) exterior += R"(, "cargador": "/Lienzo/Cargador")";
        if (con_boton) exterior += R"(, "botonSaltar": "/Lienzo/Saltar")";
        loadScene(R"({"objects": [
          {"name": "Intro", "components": [)" + exterior + R"(}]},
          {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
            {"name": "Saltar", "components": [{"type": "UiRect", "size": [100, 100]}, {"type": "Image"},
                                              {"type": "UI_Saltar"}]},
            {"name": "Cargador", "active": false,
             "components": [{"type": "Animator", "controller": "animations/cargador.controller.json"}]}]}]})");
        step(1, dt);
        inicio_ = engine().time().now();
    }

    // Seconds since the intro first ran.
    double ahora() { return engine().time().now() - inicio_; }
    // Frames until the intro has run for `segundos`.
    void hasta(double segundos) {
        while (ahora() < segundos - 1e-6) step(1, dt);
    }
    // A press, taken in the frame that ends at `segundos`.
    void saltar_en(double segundos) {
        hasta(segundos - dt);
        std::string problema;
        // An ASSERT leaves only this helper; the calling test goes on after a failed press.
        ASSERT_TRUE(engine().subsystem<platform::ui::InterfaceSystem>()->press(*find("Saltar"), problema)) << problema;
        step(1, dt);
    }
    // The first moment at which a load is pending, running until `limite`.
    double momento_de_la_carga(double limite) {
        while (ahora() < limite - 1e-6 && !engine().scenes().loadPending()) step(1, dt);
        // -1 says that the limit passed without a load; it is far from the times the tests expect.
        return engine().scenes().loadPending() ? ahora() : -1;
    }
    // Ten frames at most, so a load that never finishes ends in a failed check and not in an
    // endless loop.
    void hasta_que_cargue() {
        for (int i = 0; i < 10 && engine().activeScene().name() != "EscenaJuego"; ++i) step(1, dt);
    }
    const std::string& estado_cargador() { return component<platform::Animator>("Cargador")->currentState(); }
    bool mostrado(const char* nombre) { return find(nombre)->activeSelf(); }

    std::filesystem::path carpeta_ =
        std::filesystem::temp_directory_path() / ("encerrado-test-exterior-" + std::to_string(::getpid()));
    // Handed over with a callback that captures `this`; as a member of this class it is destroyed
    // before the base that provides the engine.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
    int cargas_del_juego_ = 0;
    double inicio_ = 0;
};

TEST_F(Intro, WithoutAPressTheLoaderStartsAtElevenSecondsAndTheGameLoadsAtTwelveAndAHalf) {
    cargar();
    EXPECT_TRUE(mostrado("Cargador")) << "the loader is shown as the intro starts";
    EXPECT_FALSE(log().contains("no animator")) << "the loader and its state are found";
    EXPECT_EQ(estado_cargador(), "Espera");
    // Stops at 10.99 s, where the loader still waits; the single step after it reaches 11 s.
    hasta(Exterior::duracion_intro - dt);
    EXPECT_EQ(estado_cargador(), "Espera");
    EXPECT_TRUE(mostrado("Saltar"));
    step(1, dt);
    EXPECT_EQ(estado_cargador(), "Cargar");
    EXPECT_FALSE(mostrado("Saltar"));
    EXPECT_FALSE(find("Intro")->getComponent<Exterior>()->saltado);

    // 11 s of intro plus 1.5 s for the loader.
    EXPECT_NEAR(momento_de_la_carga(20), 12.5, 1e-6);
    hasta_que_cargue();
    EXPECT_EQ(engine().activeScene().name(), "EscenaJuego");
    EXPECT_NE(find("Casa"), nullptr);
    EXPECT_EQ(cargas_del_juego_, 1);
    EXPECT_FALSE(log().contains("refused"));
}

// A press shortly before the timer's end: the skip loads 1.5 s after the
// press, and the timer, finding the skip at 11 s, asks for nothing.
TEST_F(Intro, ASkipLoadsTheGameOnceOneAndAHalfSecondsAfterThePress) {
    struct Caso {
        double presion;
    };
    // The press at 10.99 s is the tightest case: its own load is due at 12.49 s, one frame before
    // the 12.5 s at which the timer would ask for one.
    for (const Caso c : {Caso{2.0}, Caso{10.9}, Caso{10.99}}) {
        SCOPED_TRACE(c.presion);
        // The cases share one fixture, so the count starts again for each.
        cargas_del_juego_ = 0;
        cargar();
        saltar_en(c.presion);
        EXPECT_TRUE(find("Intro")->getComponent<Exterior>()->saltado);
        EXPECT_EQ(estado_cargador(), "Cargar");
        EXPECT_FALSE(mostrado("Saltar"));
        EXPECT_NEAR(momento_de_la_carga(20), c.presion + Exterior::espera_cargador, 1e-6);
        hasta_que_cargue();
        EXPECT_EQ(engine().activeScene().name(), "EscenaJuego");
        // Past the timer's own moment for the load.
        while (ahora() < 13.5) step(1, dt);
        EXPECT_EQ(cargas_del_juego_, 1);
        EXPECT_FALSE(log().contains("refused"));
        EXPECT_FALSE(engine().scenes().loadPending());
    }
}

TEST_F(Intro, ASecondSkipAsksForNothingMore) {
    cargar();
    Exterior& intro = *find("Intro")->getComponent<Exterior>();
    // Two skips begun in one frame, as two fingers on the button would.
    intro.startRoutine(intro.Saltar(), "Saltar");
    intro.startRoutine(intro.Saltar(), "Saltar");
    // The skips start between frames, not inside one, hence the tolerance of two frames.
    EXPECT_NEAR(momento_de_la_carga(20), 1.5, 0.02);
    hasta_que_cargue();
    while (ahora() < 13.5) step(1, dt);
    EXPECT_EQ(cargas_del_juego_, 1);
    EXPECT_FALSE(log().contains("refused"));
}

TEST_F(Intro, MissingLoaderOrButtonIsReportedAndTheGameStillLoads) {
    cargar(false, false);
    EXPECT_TRUE(log().contains("no cargador"));
    EXPECT_TRUE(log().contains("no botonSaltar"));
    // The moment is the same as with both objects present: the timer does not depend on either.
    EXPECT_NEAR(momento_de_la_carga(20), 12.5, 1e-6);
    hasta_que_cargue();
    EXPECT_EQ(cargas_del_juego_, 1);
}

}  // namespace
}  // namespace pruebas_exterior
