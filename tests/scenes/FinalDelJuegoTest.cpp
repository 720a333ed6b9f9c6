// The end of a play in the real house, from the final door opening to the
// menu: the ending on the player's camera, its clip's black screen and the
// exit it switches on, the end sign and one return to the menu.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "flow/CamaraFinal.h"
#include "flow/EstadoEscenaSalida.h"
#include "interface/ui/UI_Canvas.h"
#include "platform/animation/Animator.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "tests/scenes/CasaDePrueba.h"
#include "enemy/Psicopata.h"
#include "world/player/Camara.h"
#include "world/player/Jugador.h"
#include "world/player/ObjetosEnMano.h"
#include "world/puzzles/PuertaFinal.h"

using encerrado::CamaraFinal;
using encerrado::EstadoEscenaSalida;
using encerrado::PuertaFinal;
using platform::SceneObject;

namespace pruebas_final_del_juego {
namespace {

// Plays one ending through on a stepped clock and checks what shows at set moments. The test opens
// the final door at inicio_, and hasta then steps frames up to a number of seconds counted from
// there, so its calls must come in rising order. The checks follow the door wait, the lights, the
// black screen, the exit, the end sign and the menu, while a handler set in the constructor notes
// the time of every menu load.
constexpr double dt = 0.02;
// The generated ending: the black screen 8 s into it, the exit at 8.5 s.
constexpr double pantalla_negra = 8;
constexpr double salida = 8.5;
// The front of the house.
constexpr float fachada_sur = -7;

class FinalDelJuego : public pruebas_casa::CasaDePrueba {
protected:
    FinalDelJuego() : CasaDePrueba(Intersticiales::ComoEnElJuego) {
        // Registered before the test body runs, so a menu load at any point of the play is caught.
        // The times kept are engine times, not seconds since the door opened.
        engine().scenes().onSceneLoaded(vivo_, [this](platform::Scene& s) {
            if (s.name() == "EscenaMenu") cargas_del_menu_.push_back(engine().time().now());
        });
    }

    // Returns the texts rather than a count, so a failed comparison with the empty list prints
    // what was logged.
    std::vector<std::string> avisos() const {
        std::vector<std::string> out;
        for (const auto& line : log().lines())
            if (line.level != platform::Log::Level::Info) out.push_back(line.text);
        return out;
    }
    int lineas(const std::string& texto) const {
        int n = 0;
        for (const auto& l : log().lines()) n += l.text == texto;
        return n;
    }
    double ahora() { return engine().time().now() - inicio_; }
    // The small tolerance keeps rounding in the summed 0.02 s steps from costing an extra frame. A
    // time already reached steps nothing.
    void hasta(double segundos) {
        while (ahora() < segundos - 1e-6) step(1, dt);
    }
    // A missing panel counts as not shown; the later checks that expect true also prove that it
    // exists.
    bool mostrado(const platform::Ref<SceneObject>& panel) { return panel && panel->activeSelf(); }

    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
    std::vector<double> cargas_del_menu_;
    double inicio_ = 0;
};

}  // namespace

TEST_F(FinalDelJuego, FromTheOpenDoorToTheMenu) {
    PuertaFinal* puerta = PuertaFinal::puertaFinal.get();
    ASSERT_NE(puerta, nullptr);
    SceneObject& camara = encerrado::Camara::buscar(engine())->object();
    auto* final = camara.getComponent<CamaraFinal>();
    ASSERT_NE(final, nullptr);
    // These are assertions because the references are followed further down, where a null one
    // would crash the test.
    ASSERT_TRUE(final->animador && final->animador->hasState(CamaraFinal::estado_cinematica));
    ASSERT_TRUE(final->jugador && final->psicopata && final->lightGround && final->lightPlayer);
    SceneObject* exit = camara.transform().find("Salida") ? &camara.transform().find("Salida")->object() : nullptr;
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->activeSelf()) << "off until the ending switches it on";
    ASSERT_NE(exit->getComponent<EstadoEscenaSalida>(), nullptr);
    encerrado::UI_Canvas* canvas = encerrado::UI_Canvas::ui_canvas.get();
    ASSERT_NE(canvas, nullptr);
    stepSeconds(7);  // the eyelids open

    // Taken after the eyelids' 7 s, so the times below count from the opening alone.
    inicio_ = engine().time().now();
    puerta->abrir();
    hasta(CamaraFinal::espera_inicial - dt);
    EXPECT_EQ(lineas("Abrir >>>>>> 1"), 0);
    // With the wait a multiple of 0.02 s, the check before ran one frame early and this one runs
    // one frame after it is due.
    hasta(CamaraFinal::espera_inicial + dt / 2);
    EXPECT_EQ(lineas("Abrir >>>>>> 1"), 1);
    EXPECT_FALSE(final->jugador->object().activeSelf());
    EXPECT_FALSE(final->psicopata->object().activeSelf());
    // Active in the hierarchy although the player's object is now off, so the camera can no longer
    // hang below it.
    EXPECT_TRUE(camara.activeInHierarchy());
    EXPECT_EQ(platform::Camera::current(engine()), camara.getComponent<platform::Camera>()) << "still the one camera";
    EXPECT_TRUE(encerrado::ObjetosEnMano::mujer->activeInHierarchy()) << "the woman in his arms";
    EXPECT_GT(camara.transform().position().z, fachada_sur) << "inside, at the door";

    hasta(CamaraFinal::espera_inicial + CamaraFinal::espera_luces + dt / 2);
    EXPECT_EQ(lineas("Abrir >>>>>> 2"), 1);
    EXPECT_FALSE(final->lightGround->activeSelf());
    EXPECT_TRUE(final->lightPlayer->activeInHierarchy());

    hasta(CamaraFinal::espera_inicial + pantalla_negra - dt);
    EXPECT_FALSE(mostrado(canvas->pantalla_negra));
    hasta(CamaraFinal::espera_inicial + pantalla_negra + dt);
    EXPECT_TRUE(mostrado(canvas->pantalla_negra)) << "by the clip's event";
    EXPECT_LT(camara.transform().position().z, fachada_sur) << "out of the front door";
    EXPECT_FALSE(exit->activeSelf());
    hasta(CamaraFinal::espera_inicial + salida + dt);
    EXPECT_TRUE(exit->activeSelf()) << "by the clip's track";
    // The exit's effect on the animator is looked for one frame after the exit comes on.
    step(1, dt);
    EXPECT_EQ(final->animador->currentState(), EstadoEscenaSalida::estado_escapar);

    // Counted from the planned exit time, not from the frame that switched it on, hence the margin
    // of two frames on either side below.
    const double desde = CamaraFinal::espera_inicial + salida;
    hasta(desde + EstadoEscenaSalida::espera_cartel - 2 * dt);
    EXPECT_FALSE(mostrado(canvas->cartel_fin));
    hasta(desde + EstadoEscenaSalida::espera_cartel + 2 * dt);
    EXPECT_TRUE(mostrado(canvas->cartel_fin)) << "the end sign";
    EXPECT_TRUE(exit->activeSelf()) << "the escape keeps the exit on";
    hasta(desde + EstadoEscenaSalida::espera_menu - 2 * dt);
    EXPECT_TRUE(cargas_del_menu_.empty());
    EXPECT_EQ(avisos(), std::vector<std::string>{}) << "the whole ending without a warning";

    hasta(desde + EstadoEscenaSalida::espera_menu + 0.5);
    ASSERT_EQ(cargas_del_menu_.size(), 1u);
    // Turns the engine time into seconds since the door; 3 * dt allows 0.06 s either way.
    EXPECT_NEAR(cargas_del_menu_[0] - inicio_, desde + EstadoEscenaSalida::espera_menu, 3 * dt);
    EXPECT_EQ(engine().activeScene().name(), "EscenaMenu");
    // Long enough after the first load for a repeated request to show up as a second entry.
    stepSeconds(13);
    EXPECT_EQ(cargas_del_menu_.size(), 1u) << "asked for once";
}

}  // namespace pruebas_final_del_juego
