// The bonus objects of the game scene, shown by the code accepted in the menu.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "flow/CodigoEnEscena.h"
#include "flow/EstadoJuego.h"
#include "flow/Flow.h"
#include "tests/support/EngineFixture.h"

using encerrado::EstadoJuego;

namespace {

class CodigoEnEscena : public testing_support::EngineFixture {
protected:
    CodigoEnEscena() {
        encerrado::installFlow(engine());
        useTestAssets();
    }
    // The game scene's two bonus objects, both shown in the scene data.
    const char* casa = R"({"objects": [
        {"name": "Codigo", "components": [{"type": "CodigoEnEscena", "quorvane": "/Quorvane", "Tervasol": "/Tervasol"}]},
        {"name": "Quorvane"}, {"name": "Tervasol"}]})";
};

}  // namespace

TEST_F(CodigoEnEscena, OnlyTheExactCodeShowsItsObject) {
    struct Caso {
        std::optional<std::string> codigo;
        bool quorvane, tervasol;
    };
    const Caso casos[] = {{"QUBAL", true, false}, {"MEXTO", false, true}, {"qubal", false, false},
                          {"Mexto", false, false}, {"", false, false},      {"OTRO", false, false},
                          {std::nullopt, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.value_or("(absent)"));
        loadScene(R"({"objects": [{"name": "Opciones", "components": [{"type": "EstadoJuego"}]}]})", "Menu");
        if (c.codigo) EstadoJuego::estadoJuego->EstablecerOpciones(EstadoJuego::Dificultad::Dificil, false, true, false, *c.codigo);
        loadScene(casa, "Casa");
        step();
        EXPECT_EQ(find("Quorvane")->activeSelf(), c.quorvane);
        EXPECT_EQ(find("Tervasol")->activeSelf(), c.tervasol);
        // The check runs once: a later change of the options shows nothing more.
        EstadoJuego::estadoJuego->codigoEnEscena = "MEXTO";
        step();
        EXPECT_EQ(find("Tervasol")->activeSelf(), c.tervasol);
        engine().destroy(EstadoJuego::estadoJuego->object());
        step();
    }
}

TEST_F(CodigoEnEscena, WithoutOptionsNothingIsShown) {
    loadScene(casa, "Casa");
    step();
    EXPECT_FALSE(find("Quorvane")->activeSelf());
    EXPECT_FALSE(find("Tervasol")->activeSelf());
}
