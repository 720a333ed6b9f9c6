// The vise and the wooden box with parts of their scene data missing: each
// gap is named in the log, and a press does nothing rather than lose what
// is carried or fail.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/world/items/MundoDePrueba.h"
#include "world/items/CajaDeMadera.h"
#include "world/items/Martillo.h"
#include "world/player/Cartera.h"
#include "world/puzzles/Morza.h"

using A = encerrado::Elemento::Accion;

namespace {

// Each case loads its own scene into the same engine and the log keeps growing, so warnings are
// read from a starting index.
class MorzaIncompleta : public world_tests::MundoDePrueba {
protected:
    // The warnings logged since line `desde` of the log.
    std::vector<std::string> avisos(size_t desde) const {
        std::vector<std::string> out;
        for (size_t i = desde; i < log().lines().size(); ++i)
            if (log().lines()[i].level == platform::Log::Level::Warning) out.push_back(log().lines()[i].text);
        return out;
    }
};

}  // namespace

// Each case loads a vise and a box with gaps, compares the warnings with the expected list, then
// presses both objects with a hammer in hand and checks that the hammer is still there.
TEST_F(MorzaIncompleta, EveryMissingPartIsNamedAndPressesKeepTheCarriedItem) {
    struct Caso {
        const char* que;
        const char* morza;  // the vise's object
        const char* caja;   // the box's object
        std::vector<const char*> avisos;
    };
    // Kept in a named string because the table below stores only its c_str() pointer. A temporary
    // would be gone before the loop reads it.
    const std::string caja_sin_baul =
        R"({"template": "templates/objetos/caja_de_madera.json", "name": "Caja", "position": [2, 0, 0]})";
    const Caso casos[] = {
        {"a bare vise and a bare box",
         R"({"name": "Morza", "components": [{"type": "Morza"}]})",
         R"({"name": "Caja", "position": [2, 0, 0], "components": [{"type": "CajaDeMadera"}]})",
         {"no animator with \"Cerrar\"", "no child", "no wooden box set", "no rigid body", "no box collider on the box",
          "no chest set", "no pieces set"}},
        {"the house's vise without its box, the house's box without its chest",
         R"({"template": "templates/muebles/morza.json"})", caja_sin_baul.c_str(),
         {"no wooden box set", "no chest set", "no pieces set"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Taken before the load, so that warnings given while the scene loads are counted too.
        const size_t desde = log().lines().size();
        loadScene(R"({"objects": [)" + banco() + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          )" + c.morza + ", " + c.caja + R"(,
          {"template": "templates/objetos/martillo.json", "name": "Martillo", "position": [4, 0, 0]}
        ]})");
        step();
        const auto oido = avisos(desde);
        // The count catches a warning nobody expected, and the loop catches one that is absent.
        // The bare pair must give exactly seven and the pair from the templates exactly three.
        EXPECT_EQ(oido.size(), c.avisos.size()) << testing::PrintToString(oido);
        for (const char* a : c.avisos)
            EXPECT_THAT(oido, testing::Contains(testing::HasSubstr(a)));

        auto* morza = component<encerrado::Morza>("Morza");
        auto* caja = component<encerrado::CajaDeMadera>("Caja");
        // Stops here if either component is absent, since both pointers are used without further
        // checks.
        ASSERT_TRUE(morza && caja);
        // Without its chest the box cannot be taken.
        EXPECT_EQ(caja->accion, A::SinAccion);
        // Pressed although no action is offered: the press itself must also leave the inventory
        // empty.
        caja->accion_general();
        EXPECT_FALSE(encerrado::Cartera::actual()->contiene_algo());

        auto* martillo = component<encerrado::Martillo>("Martillo");
        martillo->accion_general();
        step();
        EXPECT_EQ(morza->accion, A::SinAccion);
        // The press is followed by direct calls to the two later steps, so each has to cope with
        // the gaps alone, even when no press led to it.
        morza->accion_general();
        morza->colocar_caja();
        morza->aplastar_caja();
        step();
        EXPECT_EQ(encerrado::Cartera::actual()->objeto_en_mano.get(), martillo) << "the hammer is still carried";
        EXPECT_FALSE(morza->caja_colocada);
        martillo->accion_secundaria(false);
        step();
    }
}
