// The developer switch of the scene's mesh renderers.
#include <string>

#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "interface/developer/DesactivarElementos.h"
#include "platform/app/CommandLine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/InterfaceSystem.h"
#include "tests/support/EngineFixture.h"

using encerrado::DesactivarElementos;

namespace pruebas_desactivar {
namespace {

class Desactivar : public testing_support::EngineFixture {
protected:
    Desactivar() { encerrado::setupGame(engine(), platform::CommandLine{}); }

    // The three boxes cover the cases the tool has to tell apart: a renderer that is on, one that
    // is off on an active object, and one that is on but sits on an inactive object. `tipo` is
    // spliced into the button's component.
    void cargar(const char* tipo) {
        loadScene(std::string(R"({"objects": [
          {"name": "Caja", "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["materials/pared.json"]}]},
          {"name": "Apagada", "components": [{"type": "MeshRenderer", "mesh": "box", "enabled": false,
                                              "materials": ["materials/pared.json"]}]},
          {"name": "Oculta", "active": false, "components": [{"type": "MeshRenderer", "mesh": "box",
                                                              "materials": ["materials/pared.json"]}]},
          {"name": "Lienzo", "components": [{"type": "Canvas"}], "children": [
            {"name": "Boton", "components": [{"type": "UiRect", "size": [100, 100]}, {"type": "Image"},
                                             {"type": "DesactivarElementos", "tipo": ")") + tipo + R"("}]}]}]})");
        // The tool collects its renderers when it first runs, so this frame fixes the list before
        // a test changes the scene.
        step();
    }
    platform::MeshRenderer& renderer(const char* nombre) { return *component<platform::MeshRenderer>(nombre); }
    // The press goes through the interface system, as a click would. A failed ASSERT leaves only
    // this helper, so the calling test still carries on.
    void presionar() {
        std::string problema;
        ASSERT_TRUE(engine().subsystem<platform::ui::InterfaceSystem>()->press(*find("Boton"), problema)) << problema;
        step();
    }
};

TEST_F(Desactivar, TheFirstKindFlipsTheCollectedRenderersAndASecondPressRestoresThem) {
    cargar("Tipo1");
    // Caja and Apagada: being disabled does not keep a renderer out of the list, being on an
    // inactive object does.
    EXPECT_EQ(component<DesactivarElementos>("Boton")->renderizadores.size(), 2u) << "the hidden object is left out";
    presionar();
    EXPECT_FALSE(renderer("Caja").enabled());
    // Each renderer is inverted rather than switched off, so one that started disabled comes on.
    EXPECT_TRUE(renderer("Apagada").enabled());
    EXPECT_TRUE(renderer("Oculta").enabled()) << "not collected";
    presionar();
    EXPECT_TRUE(renderer("Caja").enabled());
    EXPECT_FALSE(renderer("Apagada").enabled());
    EXPECT_EQ(renderer("Caja").materialCount(), 1);
}

TEST_F(Desactivar, TheSecondKindStripsTheMaterialsForGood) {
    cargar("Tipo2");
    find("Oculta")->setActive(true);  // shown after the tool first ran: not collected
    presionar();
    EXPECT_EQ(renderer("Caja").materialCount(), 0);
    EXPECT_EQ(renderer("Apagada").materialCount(), 0);
    EXPECT_EQ(renderer("Oculta").materialCount(), 1);
    EXPECT_TRUE(renderer("Caja").enabled());
    // A second press gives no materials back, unlike the first kind, which undoes itself.
    presionar();
    EXPECT_EQ(renderer("Caja").materialCount(), 0);
}

TEST_F(Desactivar, ARendererDestroyedSinceIsPassedOver) {
    cargar("Tipo1");
    // The list was filled in cargar, so it outlives the box. The press has to skip that entry and
    // still reach Apagada behind it.
    engine().destroy(*find("Caja"));
    step();
    presionar();
    EXPECT_TRUE(renderer("Apagada").enabled());
}

}  // namespace
}  // namespace pruebas_desactivar
