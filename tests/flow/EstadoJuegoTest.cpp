// The menu's options carried across scenes, and the start-up loader.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/Advertising.h"
#include "flow/EstadoJuego.h"
#include "flow/Flow.h"
#include "tests/support/EngineFixture.h"

using encerrado::EstadoJuego;

namespace {

// Each test loads its own scene on an engine that already has the flow and advertising components
// installed, since scenes name component types as text.
class Opciones : public testing_support::EngineFixture {
protected:
    Opciones() {
        encerrado::installFlow(engine());
        encerrado::installAdvertising(engine());
        useTestAssets();
    }
    const char* menu = R"({"objects": [{"name": "Opciones", "components": [{"type": "EstadoJuego"}]},
                                        {"name": "Politica", "components": [{"type": "AdsManager"}]}]})";
};

}  // namespace

TEST_F(Opciones, WithoutAnInstanceTheDefaultsHold) {
    loadScene(R"({"objects": []})");
    // The pointer is static, so an instance left over from an earlier test in the same process
    // would show here.
    EXPECT_FALSE(EstadoJuego::estadoJuego);
    EXPECT_EQ(EstadoJuego::dificultadActual(), EstadoJuego::Dificultad::Dificil);
    EXPECT_FALSE(EstadoJuego::bloqueosAdicionalesActual());
    EXPECT_FALSE(EstadoJuego::pisosCrujenActual());
    EXPECT_FALSE(EstadoJuego::modoFantasmaActual());
    // The accessor turns a missing code into an empty text; the member itself stays absent, as the
    // next test checks.
    EXPECT_EQ(EstadoJuego::codigoEnEscenaActual(), "");
}

TEST_F(Opciones, BeforeThePlayButtonTheInitialValuesHold) {
    loadScene(menu);
    ASSERT_TRUE(EstadoJuego::estadoJuego);
    EXPECT_EQ(EstadoJuego::estadoJuego->dificultad, EstadoJuego::Dificultad::Dificil);
    EXPECT_FALSE(EstadoJuego::estadoJuego->codigoEnEscena.has_value()) << "absent, not empty";
}

TEST_F(Opciones, ASecondCopyDestroysItselfAndTheChosenOptionsSurvive) {
    loadScene(menu);
    EstadoJuego::estadoJuego->EstablecerOpciones(EstadoJuego::Dificultad::Facil, true, false, false, "ABC");
    step();
    // Back to the menu: its copies find the persistent ones.
    loadScene(menu, "Uno");
    step();
    // Each load of the menu brings one more of both objects; a count of 1 means that the newcomer
    // left. Had it replaced the first, the difficulty would be back at Dificil and the code gone.
    EXPECT_EQ(engine().findObjectsOfType<EstadoJuego>().size(), 1u);
    EXPECT_EQ(engine().findObjectsOfType<encerrado::AdsManager>().size(), 1u);
    EXPECT_EQ(EstadoJuego::dificultadActual(), EstadoJuego::Dificultad::Facil);
    EXPECT_TRUE(EstadoJuego::bloqueosAdicionalesActual());
    EXPECT_EQ(EstadoJuego::codigoEnEscenaActual(), "ABC");
    EXPECT_TRUE(EstadoJuego::estadoJuego->object().isPersistent());
}

TEST_F(Opciones, GhostModeStartsTheAdvertisingTimerAtEveryPlay) {
    loadScene(menu);
    auto* estado = EstadoJuego::estadoJuego.get();
    estado->EstablecerOpciones(EstadoJuego::Dificultad::Fantasma, false, true, true, "");
    estado->EstablecerOpciones(EstadoJuego::Dificultad::Normal, false, false, false, "");
    estado->EstablecerOpciones(EstadoJuego::Dificultad::Fantasma, false, true, true, "");
    // Three calls, two of them with Fantasma: each of those adds one to the count, and the Normal
    // one between them does not take any away.
    EXPECT_EQ(encerrado::AdsManager::instance->ghostModeLoops(), 2);
    EXPECT_TRUE(EstadoJuego::modoFantasmaActual());
}

TEST_F(Opciones, TheStartUpLoaderLoadsTheSecondSceneOfTheBuild) {
    loadScene(R"({"objects": [{"name": "Cargador", "components": [{"type": "MenuLoader"}]}]})", "Uno");
    step();
    // Build indices start at 0, so the second scene has index 1.
    EXPECT_EQ(engine().activeScene().buildIndex(), 1);
    EXPECT_EQ(engine().activeScene().name(), "Dos");
}
