// The electric lock, the fuse box and the power cutter when the scene leaves
// something out: a clear warning, no crash, and a play that can still end
// (a fuse box without a prop beside it can be cut at once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Pinza.h"
#include "world/player/Cartera.h"
#include "world/puzzles/CajaDeFusibles.h"
#include "world/puzzles/CortadorDeElectricidad.h"
#include "world/puzzles/PuertaFinal.h"
#include "world/puzzles/TrabaElectricidad.h"

using encerrado::CajaDeFusibles;
using encerrado::CortadorDeElectricidad;
using encerrado::Elemento;
using encerrado::PuertaFinal;
using encerrado::TrabaElectricidad;

namespace {

const char* const materiales = R"("caja_de_fusibles": "materials/metal_oscuro.json", "rojo": "materials/tela_roja.json",
                                  "verde": "materials/cesped.json")";

class Electricidad : public world_tests::MundoDePrueba {
protected:
    // The inventory with the pliers in hand, the door, and `objetos`.
    void cargar(const std::string& objetos) {
        loadScene(R"({"objects": [)" + banco({"cortar"}) + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Pinza", "components": [{"type": "Pinza"}]},
          {"name": "Puerta", "components": [{"type": "PuertaFinal"}]},
          )" + objetos + "]}");
        encerrado::Cartera::actual()->objeto_en_mano = component<encerrado::Pinza>("Pinza");
        step(2);
    }
    // A warning holding `texto`, among the lines logged from `desde` on.
    bool avisado(const std::string& texto, size_t desde = 0) const {
        const auto& lineas = log().lines();
        for (size_t i = desde; i < lineas.size(); ++i)
            if (lineas[i].level == platform::Log::Level::Warning && lineas[i].text.find(texto) != std::string::npos)
                return true;
        return false;
    }
    int contadas() { return PuertaFinal::puertaFinal->trabas_desbloqueadas; }
};

TEST_F(Electricidad, AFuseBoxWithoutAPropBesideItIsCutAtOnce) {
    cargar(std::string(R"({"name": "Traba", "components": [{"type": "MeshRenderer", "mesh": "box"},
                                                           {"type": "TrabaElectricidad", )") + materiales + R"(}]},
          {"name": "Pared", "children": [{"name": "Fusibles", "components": [{"type": "CajaDeFusibles"}]}]})");
    auto* caja = component<CajaDeFusibles>("Fusibles");
    EXPECT_TRUE(avisado("no unstable prop"));
    EXPECT_EQ(caja->inestable, nullptr);
    EXPECT_EQ(caja->accion, Elemento::Accion::Cortar);
    caja->accion_general();
    component<TrabaElectricidad>("Traba")->accion_general();
    EXPECT_EQ(contadas(), 1);
}

TEST_F(Electricidad, MissingPartsAreWarnedOfAndTheCutsStillCountOnce) {
    // A lock with no renderer and no wires, a fuse box with no animator and
    // no lock to reach... then a lock after all; a cutter without its hole.
    struct Caso {
        const char* que;
        std::string objetos;
        std::vector<const char*> avisos;
        int contadas;
    };
    const Caso casos[] = {
        {"bare lock",
         std::string(R"({"name": "Traba", "components": [{"type": "TrabaElectricidad", )") + materiales +
             R"(}]}, {"name": "Pared", "children": [{"name": "Fusibles", "components": [{"type": "CajaDeFusibles"}]}]})",
         {"no mesh renderer", "a wire object is not set", "no animator"},
         1},
        {"no lock",
         R"({"name": "Pared", "children": [{"name": "Fusibles", "components": [{"type": "CajaDeFusibles"}]}]})",
         {"no electric lock"},
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const size_t desde = log().lines().size();
        cargar(c.objetos);
        for (const char* a : c.avisos) EXPECT_TRUE(avisado(a, desde)) << a;
        component<CajaDeFusibles>("Fusibles")->accion_general();
        if (auto* t = component<TrabaElectricidad>("Traba")) {
            t->accion_general();
            t->Cortar1();
            t->accion_general();
        }
        step();
        EXPECT_EQ(contadas(), c.contadas);
    }
}

TEST_F(Electricidad, ACutterWithoutItsHoleSaysSoWhenCutAndIsSpent) {
    cargar(R"({"name": "Cortador", "components": [{"type": "CortadorDeElectricidad"}]})");
    auto* cortador = component<CortadorDeElectricidad>("Cortador");
    EXPECT_TRUE(avisado("no animator"));
    EXPECT_FALSE(avisado("no crawl hole"));
    EXPECT_EQ(cortador->accion, Elemento::Accion::Cortar);
    cortador->accion_general();
    EXPECT_TRUE(avisado("no crawl hole"));
    step();
    EXPECT_EQ(cortador->accion, Elemento::Accion::SinAccion);
}

}  // namespace
