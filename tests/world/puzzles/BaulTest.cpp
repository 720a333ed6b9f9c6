// The chest: it offers to open only while the corroded key is carried, also
// once open, and every press plays the opening again.
#include <gmock/gmock.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Objeto.h"
#include "world/puzzles/Baul.h"

using encerrado::Baul;
using A = encerrado::Elemento::Accion;
using platform::vec3;

namespace {

// The fixture places the chest and three items built from templates, the items well apart from it.
// The constructor steps once, so the first offers are worked out, then drops the sounds recorded
// so far.
class Baules : public world_tests::MundoDePrueba {
protected:
    Baules() {
        loadScene(R"({"objects": [)" + banco({"baul_abrir"}) + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"template": "templates/muebles/baul.json", "position": [0, 0, 0]},
          {"template": "templates/objetos/llave_oxidada.json", "name": "Llave oxidada", "position": [3, 0, 0]},
          {"template": "templates/objetos/llave_azul.json", "name": "Llave azul", "position": [4, 0, 0]},
          {"template": "templates/objetos/martillo.json", "name": "Martillo", "position": [5, 0, 0]}
        ]})");
        step();
        olvidarSonidos();
    }
    Baul& baul() { return *component<Baul>("Cerradura"); }
    // Takes the item through its own action, as a press would, then steps, because the chest
    // brings its offer up to date in a frame and not at the moment of taking.
    void llevar(const char* item) {
        component<encerrado::Objeto>(item)->accion_general();
        step();
    }
};

}  // namespace

TEST_F(Baules, OnlyTheCorrodedKeyOpensIt) {
    EXPECT_EQ(baul().accion, A::SinAccion);
    EXPECT_FALSE(baul().abierto);
    for (const char* otro : {"Llave azul", "Martillo"}) {
        llevar(otro);
        EXPECT_EQ(baul().accion, A::SinAccion) << otro;
    }
    llevar("Llave oxidada");
    EXPECT_EQ(baul().accion, A::Agarrar);

    // Forgets what picking up the items may have played, so the single sound expected below is the
    // chest's.
    olvidarSonidos();
    baul().accion_general();
    EXPECT_TRUE(baul().abierto);
    EXPECT_EQ(component<platform::Animator>("Baul")->currentState(), "Abrir");
    const auto oido = sonidos();
    ASSERT_EQ(oido.size(), 1u);
    EXPECT_EQ(oido[0].clip, "pruebas/baul_abrir.wav");
    EXPECT_FLOAT_EQ(oido[0].volume, 0.35f);
    EXPECT_EQ(oido[0].point, vec3(0, 0.3f, 0.255f));

    stepSeconds(1.5);
    // The lid's up direction has to lie within about 26 degrees of -z, since the cosine of that
    // angle is 0.9.
    EXPECT_LT(find("Tapa")->transform().up().z, -0.9f) << "the lid stands tipped back";
    EXPECT_THAT(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), testing::IsEmpty());
}

TEST_F(Baules, OpenItStillOffersTheActionAndEachPressRepeatsTheOpening) {
    llevar("Llave oxidada");
    baul().accion_general();
    // Lets the opening run on, so that a time of 0 at the end can only come from a restart.
    stepSeconds(1.5);
    EXPECT_EQ(baul().accion, A::Agarrar) << "with the key in hand";
    olvidarSonidos();
    baul().accion_general();
    // Still true after the second press: the action does not toggle the chest shut.
    EXPECT_TRUE(baul().abierto);
    EXPECT_EQ(sonidos("pruebas/baul_abrir.wav").size(), 1u);
    // Read without a step in between, while the restarted animation is still exactly at 0.
    EXPECT_EQ(component<platform::Animator>("Baul")->normalizedTime(), 0) << "played from its start again";
}
