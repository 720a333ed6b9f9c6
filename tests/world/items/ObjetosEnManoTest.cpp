// The in-hand models: taken from the hands' children by position, hidden at
// the start, shown one at a time with their animation state played from its start.
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/player/ObjetosEnMano.h"

using encerrado::ObjetosEnMano;

namespace {

// Entry i names the child expected at position i, so this list must keep the order in which
// modelos() returns its entries: martillo is 1, pinza 2, botella_3 15.
const char* const nombres[ObjetosEnMano::cantidad] = {
    "bambu",  "martillo",       "pinza",    "codigo",  "llaveOxidada", "llaveRoja", "llaveAzul", "tenaza",
    "caja_de_madera", "escopeta", "agarrar", "soplete", "mujer",        "botella_1", "botella_2", "botella_3"};

class Manos : public world_tests::MundoDePrueba {
protected:
    Manos() {
        // The clip lasts one second, so normalizedTime equals the seconds played: half a second in
        // gives 0.5.
        putClip("pruebas/mano.clip.json", R"({"length": 1, "tracks": [{"path": "", "property": "position",
            "keys": [{"t": 0, "value": [0, 0, 0]}, {"t": 1, "value": [0, 1, 0]}]}]})");
        // Both moving states share one clip, so only the state name tells them apart. Golpe starts
        // at 0, and a test that changes it can see whether the state machine was reset.
        putController("pruebas/mano.controller.json", R"({"parameters": {"Golpe": 0}, "defaultState": "Reposo",
            "states": [{"name": "Reposo"}, {"name": "E_Martillo", "clip": "pruebas/mano.clip.json"},
                       {"name": "Otro", "clip": "pruebas/mano.clip.json"}]})");
    }
    // The hands with `hijos` children named after the fields; the hammer's
    // model animates a child of its own.
    void cargar(int hijos) {
        std::string s = R"({"objects": [{"name": "Manos", "components": [{"type": "ObjetosEnMano"}], "children": [)";
        // With 3 children this gives bambu, martillo and pinza. The count must not exceed
        // cantidad, because nombres is indexed unchecked.
        for (int i = 0; i < hijos; ++i) {
            s += std::string(i ? ", " : "") + R"({"name": ")" + nombres[i] + "\"";
            if (std::string(nombres[i]) == "martillo")
                s += R"(, "children": [{"name": "Brazo", "components": [{"type": "Animator",
                       "controller": "pruebas/mano.controller.json"}]}])";
            s += "}";
        }
        loadScene(s + "]}]}");
        step();
    }
    // Needs a scene loaded with at least two children, since Brazo hangs under martillo.
    platform::Animator& brazo() { return *component<platform::Animator>("Brazo"); }
};

}  // namespace

TEST_F(Manos, TheModelsAreTheChildrenInOrderAndStartHidden) {
    cargar(ObjetosEnMano::cantidad);
    const auto modelos = ObjetosEnMano::modelos();
    for (int i = 0; i < ObjetosEnMano::cantidad; ++i) {
        // Each entry points to a model reference, hence the double step to the object; the
        // assertion stops the test before an empty one is dereferenced.
        ASSERT_TRUE(*modelos[static_cast<size_t>(i)]) << nombres[i];
        EXPECT_EQ(modelos[static_cast<size_t>(i)]->get()->name(), nombres[i]);
        EXPECT_FALSE(modelos[static_cast<size_t>(i)]->get()->activeSelf()) << nombres[i];
    }
    EXPECT_EQ(ObjetosEnMano::martillo->name(), "martillo");
    EXPECT_EQ(ObjetosEnMano::botella_3->name(), "botella_3");
}

TEST_F(Manos, ShowingAModelPlaysItsStateFromTheStart) {
    cargar(ObjetosEnMano::cantidad);
    ObjetosEnMano::activar_elemento(ObjetosEnMano::pinza.get(), "");
    ObjetosEnMano::activar_elemento(ObjetosEnMano::martillo.get(), "E_Martillo");
    EXPECT_TRUE(ObjetosEnMano::martillo->activeSelf());
    EXPECT_TRUE(ObjetosEnMano::pinza->activeSelf()) << "the others are left as they are";
    EXPECT_EQ(brazo().currentState(), "E_Martillo");
    stepSeconds(0.5);
    EXPECT_NEAR(brazo().normalizedTime(), 0.5, 0.03);

    // Replaying the state alone would leave this 3 in place, so reading 0 afterwards shows a full
    // reset.
    brazo().setInteger("Golpe", 3);
    ObjetosEnMano::activar_elemento(ObjetosEnMano::martillo.get(), "E_Martillo");
    // No frame runs between the call and this check, so the time is exactly 0.
    EXPECT_EQ(brazo().normalizedTime(), 0) << "from its start again";
    EXPECT_EQ(brazo().getInteger("Golpe"), 0) << "the state machine was reset";

    ObjetosEnMano::vaciar_manos();
    for (auto* m : ObjetosEnMano::modelos()) EXPECT_FALSE(m->get()->activeSelf());
}

TEST_F(Manos, WithoutAStateTheAnimationIsLeftAlone) {
    cargar(ObjetosEnMano::cantidad);
    // Otro is not the default state, so still being in it after hiding and showing means nothing
    // went back to Reposo.
    ObjetosEnMano::activar_elemento(ObjetosEnMano::martillo.get(), "Otro");
    stepSeconds(0.4);
    brazo().setInteger("Golpe", 2);
    ObjetosEnMano::vaciar_manos();
    ObjetosEnMano::activar_elemento(ObjetosEnMano::martillo.get(), "");
    EXPECT_TRUE(ObjetosEnMano::martillo->activeSelf());
    EXPECT_EQ(brazo().currentState(), "Otro");
    EXPECT_NEAR(brazo().normalizedTime(), 0.4, 0.03);
    EXPECT_EQ(brazo().getInteger("Golpe"), 2);
}

TEST_F(Manos, MissingModelsAreReportedAndShowNothing) {
    cargar(3);
    EXPECT_TRUE(log().contains("3 children for the 16 in-hand models"));
    EXPECT_TRUE(ObjetosEnMano::pinza);
    EXPECT_FALSE(ObjetosEnMano::codigo);
    EXPECT_FALSE(ObjetosEnMano::botella_3);
    ObjetosEnMano::activar_elemento(ObjetosEnMano::martillo.get(), "");
    // Only positions 0 to 2 exist, so this passes a null model together with a state name, and the
    // call must do nothing.
    ObjetosEnMano::activar_elemento(ObjetosEnMano::escopeta.get(), "E_Escopeta");
    ASSERT_TRUE(ObjetosEnMano::martillo->activeSelf());
    // Has to pass over the 13 empty entries and still hide the hammer.
    ObjetosEnMano::vaciar_manos();
    EXPECT_FALSE(ObjetosEnMano::martillo->activeSelf()) << "the models there are still hidden";
}
