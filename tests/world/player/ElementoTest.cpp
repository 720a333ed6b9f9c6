// The action an element publishes, its layer rule, and the inventory.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "enemy/Hueso.h"
#include "platform/app/CommandLine.h"
#include "tests/support/EngineFixture.h"
#include "world/items/Arma.h"
#include "world/player/Cartera.h"
#include "world/player/Informacion.h"
#include "interface/localisation/ElementoTraducido.h"
#include "interface/localisation/ManagerIdioma.h"

using encerrado::Cartera;
using encerrado::Elemento;
using A = Elemento::Accion;

namespace {

// The constructor builds this scene, so each test starts from fresh copies of the objects and an
// empty inventory. Only Llave has a name key and a child, and Brazo sits on the layer "Hueso"
// instead of "Elemento", which lets the tests tell an unchanged layer from a default one.
class Elementos : public testing_support::EngineFixture {
protected:
    Elementos() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        loadScene(R"({"objects": [
          {"name": "Idioma", "components": [{"type": "ManagerIdioma", "elementos": [
            {"key": "llave", "español": "Llave oxidada", "ingles": "Rusty key"}]}]},
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Llave", "layer": "Elemento", "components": [{"type": "Objeto", "nameKey": "llave"}, {"type": "Informacion"}],
           "children": [{"name": "Hijo", "layer": "Elemento"}]},
          {"name": "Escopeta", "layer": "Elemento", "components": [{"type": "Arma"}]},
          {"name": "Brazo", "layer": "Hueso", "components": [{"type": "Hueso"}]}
        ]})");
    }
    int layer(const char* name) { return engine().project().layer(name); }
};

}  // namespace

TEST_F(Elementos, FirstSinAccionLeavesTheViewRayOnceAndForAll) {
    auto* llave = component<Elemento>("Llave");
    ASSERT_TRUE(llave->informacion);
    struct Paso {
        A accion;
        bool cambiar;
        const char* capa;
    };
    // One element takes all these steps, so the order of the rows matters: each starts from the
    // state that the one before it left. The fourth row repeats the first with the same arguments
    // and expects another layer, because the move out of the ray was already used up and undone by
    // Agarrar.
    const Paso pasos[] = {
        {A::SinAccion, true, "RealTimeLight"},  // saved, and moved out of the ray
        {A::SinAccion, true, "RealTimeLight"},
        {A::Agarrar, true, "Elemento"},  // back on its own layer
        {A::SinAccion, true, "Elemento"},  // stays from now on
        {A::Romper, true, "Elemento"},
    };
    for (const Paso& p : pasos) {
        llave->asignar_accion(p.accion, p.cambiar);
        EXPECT_EQ(llave->accion, p.accion);
        EXPECT_EQ(llave->object().layer(), layer(p.capa)) << static_cast<int>(p.accion);
    }
    EXPECT_EQ(find("Hijo")->layer(), layer("Elemento")) << "only the element's own object moves";
}

TEST_F(Elementos, SinAccionWithoutTheFlagKeepsTheLayer) {
    auto* hueso = component<Elemento>("Brazo");
    hueso->asignar_accion(A::SinAccion, false);
    EXPECT_EQ(hueso->object().layer(), layer("Hueso"));
    // The layer counts as saved although the object never moved: with the flag off, SinAccion
    // leaves the object in place, yet capa_guardada still reads true.
    EXPECT_TRUE(hueso->capa_guardada);
}

TEST_F(Elementos, TheInventoryAnswersByClassAndInPriorityOrder) {
    Cartera* cartera = Cartera::cartera.get();
    ASSERT_NE(cartera, nullptr);
    EXPECT_FALSE(cartera->contiene_algo());
    EXPECT_EQ(cartera->obtener_contenido(), nullptr);
    auto* escopeta = component<encerrado::Arma>("Escopeta");
    cartera->objeto_en_mano = escopeta;  // a weapon sits in both slots
    cartera->arma_en_mano = escopeta;
    cartera->hueso_en_mano = component<encerrado::Hueso>("Brazo");
    // The slot is typed as an Objeto but holds an Arma, so asking for the base class has to match
    // by inheritance and not by exact type.
    EXPECT_TRUE(cartera->contiene<encerrado::Objeto>()) << "derived classes count";
    EXPECT_TRUE(cartera->contiene<encerrado::Hueso>());
    EXPECT_EQ(cartera->obtener_contenido(), escopeta);
    // The weapon was put in two slots, so both are emptied before the inventory can deny holding
    // one. Only then does the bone, held all along, become the content.
    cartera->objeto_en_mano = nullptr;
    cartera->arma_en_mano = nullptr;
    EXPECT_FALSE(cartera->contiene<encerrado::Arma>());
    EXPECT_EQ(cartera->obtener_contenido(), component<encerrado::Hueso>("Brazo"));
    // The test does not clear hueso_en_mano itself. After the destruction and a frame, the slot
    // has to read as empty on its own, or the inventory would go on offering an object that is
    // gone.
    engine().destroy(*find("Brazo"));
    step();
    EXPECT_FALSE(cartera->contiene_algo()) << "a destroyed bone reads as none";
}

TEST_F(Elementos, TheContentIsTheItemBeforeTheWeaponBeforeTheBone) {
    Cartera& cartera = *Cartera::cartera;
    auto* llave = component<encerrado::Objeto>("Llave");
    auto* escopeta = component<encerrado::Arma>("Escopeta");
    auto* brazo = component<encerrado::Hueso>("Brazo");
    struct Caso {
        encerrado::Objeto* objeto;
        encerrado::Arma* arma;
        encerrado::Hueso* hueso;
        Elemento* contenido;
    };
    const Caso casos[] = {
        {llave, escopeta, brazo, llave}, {llave, escopeta, nullptr, llave}, {llave, nullptr, brazo, llave},
        {nullptr, escopeta, brazo, escopeta}, {nullptr, escopeta, nullptr, escopeta},
        {nullptr, nullptr, brazo, brazo},
    };
    for (const Caso& c : casos) {
        // Each row writes all three slots, null ones included, so nothing held in an earlier row
        // can decide the answer of a later one.
        cartera.objeto_en_mano = c.objeto;
        cartera.arma_en_mano = c.arma;
        cartera.hueso_en_mano = c.hueso;
        EXPECT_EQ(cartera.obtener_contenido(), c.contenido)
            << "item " << (c.objeto != nullptr) << ", weapon " << (c.arma != nullptr) << ", bone " << (c.hueso != nullptr);
    }
}

TEST_F(Elementos, AnElementFindsItsTranslatedNameOnceAndReadsItInTheCurrentLanguage) {
    auto* llave = component<Elemento>("Llave");
    ASSERT_TRUE(llave->traduccion);
    step();  // the manager settles its language when it first runs
    auto* idioma = encerrado::ManagerIdioma::managerIdioma.get();
    // Index 0 reads the "ingles" text and index 1 the "español" one. The element is not touched
    // between the two calls, so its record must look the text up at each reading and not keep a
    // copy from the first.
    idioma->EstablecerIdioma(0);
    EXPECT_EQ(llave->traduccion->traduccion(), "Rusty key");
    idioma->EstablecerIdioma(1);
    EXPECT_EQ(llave->traduccion->traduccion(), "Llave oxidada");
    EXPECT_FALSE(component<Elemento>("Escopeta")->traduccion) << "no key, no record";
}
