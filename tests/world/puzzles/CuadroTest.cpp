// The painting: breakable from the first frame with empty hands or anything
// carried, once; broken, it shows its torn picture and lets the view ray
// through to what hangs behind it.
#include <gmock/gmock.h>

#include "platform/physics/PhysicsWorld.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Objeto.h"
#include "world/puzzles/Cuadro.h"

using encerrado::Cuadro;
using A = encerrado::Elemento::Accion;
using platform::vec3;

namespace {

// The house's painting at (0, 1, 0) facing +z with a takeable key right
// behind it.
class Cuadros : public world_tests::MundoDePrueba {
protected:
    // The scene is loaded and stepped once before each test, and the sounds recorded up to then
    // are dropped, so a test hears only what it causes itself.
    Cuadros() {
        loadScene(R"({"objects": [)" + banco({"romper_pintura"}) + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"template": "templates/muebles/cuadro.json", "position": [0, 1, 0]},
          {"template": "templates/objetos/llave_azul.json", "name": "Detras", "position": [0, 1.2, -0.05], "rotation": [90, 0, 0]},
          {"template": "templates/objetos/martillo.json", "name": "Martillo", "position": [4, 0, 0]}
        ]})");
        step();
        olvidarSonidos();
    }
    Cuadro& cuadro() { return *component<Cuadro>("Cuadro"); }
    // Returns the first object a ray 3 long meets from one unit in front of the painting, or null.
    // The painting at z 0 comes before the key at z -0.05. The mask holds four layers and
    // RealTimeLight is not among them, so a painting moved to that layer no longer stops the ray.
    platform::SceneObject* vistoDeFrente() {
        platform::RaycastHit hit;
        const std::uint32_t vista = capas({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
        if (!platform::PhysicsWorld::of(engine())->raycast({0, 1.2f, 1}, {0, 0, -1}, 3, vista, hit)) return nullptr;
        return hit.object.get();
    }
};

}  // namespace

TEST_F(Cuadros, WholeItOffersTheBreakWithEmptyHandsAndHidesWhatIsBehind) {
    EXPECT_EQ(cuadro().accion, A::Romper);
    EXPECT_TRUE(find("Intacto")->activeSelf());
    EXPECT_FALSE(find("Roto")->activeSelf());
    EXPECT_EQ(vistoDeFrente(), find("Cuadro"));
    // Using the hammer first puts something in hand, and the half second gives the painting many
    // frames in which to change its mind.
    component<encerrado::Objeto>("Martillo")->accion_general();
    stepSeconds(0.5);
    EXPECT_EQ(cuadro().accion, A::Romper) << "whatever is carried";
}

TEST_F(Cuadros, BreakingSwapsThePicturesAndLetsTheViewThrough) {
    cuadro().accion_general();
    EXPECT_TRUE(cuadro().ya_esta_roto);
    EXPECT_FALSE(find("Intacto")->activeSelf());
    EXPECT_TRUE(find("Roto")->activeSelf());
    EXPECT_EQ(cuadro().accion, A::SinAccion);
    EXPECT_EQ(find("Cuadro")->layer(), capa("RealTimeLight"));
    const auto oido = sonidos();
    // A failed size check ends the test here, before oido[0] is read from an empty list.
    ASSERT_EQ(oido.size(), 1u);
    EXPECT_EQ(oido[0].clip, "pruebas/romper_pintura.wav");
    EXPECT_FLOAT_EQ(oido[0].volume, 0.7f);
    EXPECT_EQ(oido[0].point, vec3(0, 1, 0));
    step();
    EXPECT_EQ(vistoDeFrente(), find("Detras"));

    stepSeconds(1);
    EXPECT_EQ(cuadro().accion, A::SinAccion) << "it stays broken";
    // Emptying the record first means that a sound from the second press cannot be mistaken for
    // the one of the break.
    olvidarSonidos();
    cuadro().accion_general();
    EXPECT_TRUE(sonidos().empty()) << "it breaks once";
}
