// The keys, tools and small items of the house: each taken from its own
// template shows its model in the hands with its state, the paper lands in
// silence, a bottle's kind picks its model, and the clothing is only taken
// away.
#include <gmock/gmock.h>

#include "enemy/Psicopata.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/TestComponents.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Botella.h"
#include "world/items/Objeto.h"
#include "world/items/Vestimenta.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"

using encerrado::Cartera;
using encerrado::Objeto;
using encerrado::ObjetosEnMano;
using platform::vec3;

namespace {

// Each test calls cargar with the items it needs, acts on them through accion_general (take) and
// accion_secundaria (true throws, false puts down), then reads the hands' models, the inventory
// and the recorded sounds.
class Herramientas : public world_tests::MundoDePrueba {
protected:
    // Where plantilla places the red key's safe: behind the camera and well to its side, away from
    // the spots where the tests put and drop their items.
    static constexpr vec3 lugar_caja{-6, 1.1f, -6};

    // The camera at head height looking along +Z with the house's hands
    // (their generated models and states), the inventory, an enemy far
    // away, a floor, and `extra`.
    void cargar(const std::string& extra) {
        // `extra` follows a comma inside the objects list, so it has to hold at least one JSON
        // object; several are joined with commas by the caller.
        loadScene(R"({"objects": [)" + banco() + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Camara", "position": [0, 1.6, 0], "components": [{"type": "Camara"}],
           "children": [{"template": "templates/jugador/manos.json"}]},
          {"name": "Psicopata", "position": [20, 0, 20], "components": [{"type": "Psicopata"}, {"type": "NavigationAgent"},
            {"type": "Probe", "label": "persecucion", "enabled": false}]},
          {"name": "Piso", "tag": "Piso", "layer": "Estatico", "position": [0, -0.1, 0],
           "components": [{"type": "BoxCollider", "size": [40, 0.2, 40]}]}, )" + extra + "]}");
        // Gives the enemy a chase state of its own to enter, the Probe on the same object. With it
        // in place, a null estado_actual later on means that the enemy did not react, not that it
        // had no state to go to.
        component<encerrado::Psicopata>("Psicopata")->EstadoPersecucion = component<testing_support::Probe>("Psicopata");
        step();
        // Drops whatever sounded while the scene loaded, so the counts in the tests start from
        // zero.
        olvidarSonidos();
    }
    // An item from its template; the red key gated by a safe standing aside.
    static std::string plantilla(const std::string& archivo, const std::string& nombre, const vec3& donde) {
        // The red key yields two objects, the key and its safe, joined by a comma so that the
        // result still fits in the objects list.
        if (archivo == "llave_roja") return llaveRoja(nombre, donde) + ", " + cajaFuerte(lugar_caja);
        return R"({"template": "templates/objetos/)" + archivo + R"(.json", "name": ")" + nombre +
               R"(", "position": )" + world_tests::json(donde) + "}";
    }
    Cartera& cartera() { return *Cartera::cartera; }
    Objeto* item(const std::string& nombre) { return component<Objeto>(nombre); }
    // The model has to exist, as it is dereferenced at once. A model without an Animator gives a
    // text that matches no state name, so the comparison fails with a readable message.
    static std::string estado(const ObjetosEnMano::Modelo& modelo) {
        const auto* a = modelo->getComponent<platform::Animator>();
        return a ? a->currentState() : "(no animator)";
    }
    // Matches on "caida" anywhere in the clip's path, which covers caida_objeto, caida_botella and
    // caida_al_agua alike but not the take sound, agarrar_objeto. A count from here therefore
    // includes landings of the wrong kind.
    std::vector<platform::AudioRequest> caidas() {
        std::vector<platform::AudioRequest> out;
        for (auto& r : sonidos())
            if (r.clip.find("caida") != std::string::npos) out.push_back(r);
        return out;
    }
};

struct Caso {
    const char* que;
    // The item's template.
    const char* plantilla;
    // The address of the slot in ObjetosEnMano, not of the model in it. The table can thus be
    // filled before any scene is loaded, keep its value from one cargar to the next, and be
    // compared with the pointers that modelos() gives.
    ObjetosEnMano::Modelo* modelo;
    // Name of the animation state the model's Animator must be in right after the item is taken.
    const char* estado;
};

const Caso casos[] = {
    {"blue key", "llave_azul", &ObjetosEnMano::llaveAzul, "E_Llave"},
    {"corroded key", "llave_oxidada", &ObjetosEnMano::llaveOxidada, "E_Llave"},
    {"red key", "llave_roja", &ObjetosEnMano::llaveRoja, "E_Llave"},
    {"hammer", "martillo", &ObjetosEnMano::martillo, "E_Martillo"},
    {"pincers", "tenaza", &ObjetosEnMano::tenaza, "E_Tenaza"},
    {"pliers", "pinza", &ObjetosEnMano::pinza, "E_Pinza"},
    {"paper", "codigo", &ObjetosEnMano::codigo, "E_Codigo"},
    {"bottle 1", "botella_1", &ObjetosEnMano::botella_1, "E_Botella_1"},
    {"bottle 2", "botella_2", &ObjetosEnMano::botella_2, "E_Botella_2"},
    {"bottle 3", "botella_3", &ObjetosEnMano::botella_3, "E_Botella_3"},
};

}  // namespace

TEST_F(Herramientas, EachItemShowsItsModelAndPlaysItsStateWhenTaken) {
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const vec3 donde{0, 0.05f, 1};
        cargar(plantilla(c.plantilla, "Item", donde));
        // The red key's safe starts shut and would refuse the take, so this case opens it first.
        // The other items need no preparation.
        if (c.modelo == &ObjetosEnMano::llaveRoja) abrirCajaFuerte();
        Objeto* objeto = item("Item");
        ASSERT_NE(objeto, nullptr);
        EXPECT_EQ(objeto->accion, encerrado::Elemento::Accion::Agarrar);
        // With no model showing beforehand, the one seen after the take must come from the take
        // itself.
        for (auto* m : ObjetosEnMano::modelos()) ASSERT_FALSE(m->get()->activeSelf());

        objeto->accion_general();
        EXPECT_EQ(cartera().objeto_en_mano, objeto);
        EXPECT_FALSE(find("Item")->activeSelf());
        EXPECT_EQ(sonidos("pruebas/agarrar_objeto.wav").size(), 1u);
        // Checks all the slots, not just the expected one: the item's own model must be on and the
        // others off, so two models showing together would fail.
        for (auto* m : ObjetosEnMano::modelos())
            EXPECT_EQ(m->get()->activeSelf(), m == c.modelo) << m->get()->name();
        EXPECT_EQ(estado(*c.modelo), c.estado);
    }
}

// The inventory holds one item at a time, so the second take has to release the first before it
// can fill the hands.
TEST_F(Herramientas, TakingAKeyWhileCarryingTheHammerPutsTheHammerDownFirst) {
    cargar(plantilla("martillo", "Martillo", {0, 0.05f, 1}) + ", " + plantilla("llave_azul", "Llave", {0.5f, 0.05f, 1}));
    item("Martillo")->accion_general();
    ASSERT_TRUE(ObjetosEnMano::martillo->activeSelf());

    item("Llave")->accion_general();
    EXPECT_EQ(cartera().objeto_en_mano, item("Llave"));
    EXPECT_TRUE(find("Martillo")->activeSelf()) << "back in the house";
    EXPECT_TRUE(item("Martillo")->lanzado);
    // The camera is at 1.6, so this is 0.3 below it. The height is read before any step has run,
    // while the hammer has not yet begun to fall.
    EXPECT_NEAR(find("Martillo")->transform().position().y, 1.3f, 0.05f) << "released under the camera";
    EXPECT_FALSE(ObjetosEnMano::martillo->activeSelf());
    EXPECT_TRUE(ObjetosEnMano::llaveAzul->activeSelf());
    EXPECT_EQ(estado(ObjetosEnMano::llaveAzul), "E_Llave");
}

// Runs the same release with the blue key and then the red one, each in a newly loaded scene, and
// compares where they leave the hand and how fast.
TEST_F(Herramientas, TheRedKeyIsPutDownAndThrownLikeTheBlueOne) {
    for (bool lanzar : {false, true}) {
        SCOPED_TRACE(lanzar ? "thrown" : "put down");
        // Index 0 is the blue key, index 1 the red one.
        vec3 salida[2], velocidad[2];
        for (int i = 0; i < 2; ++i) {
            cargar(plantilla(i ? "llave_roja" : "llave_azul", "Llave", {0, 0.05f, 1}));
            if (i) abrirCajaFuerte();
            item("Llave")->accion_general();
            item("Llave")->accion_secundaria(lanzar);
            EXPECT_EQ(cartera().objeto_en_mano, nullptr);
            EXPECT_TRUE(find("Llave")->activeSelf());
            for (auto* m : ObjetosEnMano::modelos()) EXPECT_FALSE(m->get()->activeSelf());
            // Position and velocity are taken before the first step, so they show the release
            // itself and nothing that gravity or the floor did afterwards.
            salida[i] = find("Llave")->transform().position();
            velocidad[i] = component<platform::RigidBody>("Llave")->velocity();
            stepSeconds(2);
            // One landing sound of any kind: taking the key also makes a sound, but caidas leaves
            // that one out.
            EXPECT_EQ(caidas().size(), 1u) << "it landed with a sound";
        }
        // Compared without a tolerance, since both keys are released from the same camera pose and
        // no simulation step comes in between.
        EXPECT_EQ(salida[0], salida[1]);
        EXPECT_EQ(velocidad[0], velocidad[1]);
    }
}

// Shut, the safe keeps its key out of the view and out of the hands; open, the
// key is offered and taken. A key with no safe is never taken.
TEST_F(Herramientas, TheRedKeyIsOnlyTakenOnceItsSafeIsOpen) {
    // Three keys: a blue one, a red one that plantilla pairs with a safe, and a second red one
    // made straight from the template so that it has no safe.
    cargar(plantilla("llave_azul", "Llave azul", {0.5f, 0.05f, 1}) + ", " + plantilla("llave_roja", "Llave", {0, 0.05f, 1}) +
           R"(, {"template": "templates/objetos/llave_roja.json", "name": "Sin caja", "position": [-0.5, 0.05, 1]})");
    EXPECT_TRUE(log().contains("no safe set")) << "the key without a safe is reported";
    // Something has to be in the hands first; only then can the refused takes below be seen not to
    // put it down. Its take sound is then forgotten so that any sound in the loop belongs to a
    // refused take.
    item("Llave azul")->accion_general();
    olvidarSonidos();
    for (const char* nombre : {"Llave", "Sin caja"}) {
        SCOPED_TRACE(nombre);
        step();
        EXPECT_EQ(item(nombre)->accion, encerrado::Elemento::Accion::SinAccion);
        // The refusal shows in two ways, the action and the layer; opening the safe has to change
        // both.
        EXPECT_EQ(find(nombre)->layer(), capa("RealTimeLight")) << "off the view ray's layers";
        item(nombre)->accion_general();
        EXPECT_EQ(cartera().objeto_en_mano, item("Llave azul")) << "what is carried stays carried";
        EXPECT_TRUE(find(nombre)->activeSelf());
        EXPECT_TRUE(sonidos().empty());
        EXPECT_TRUE(ObjetosEnMano::llaveAzul->activeSelf());
        EXPECT_FALSE(ObjetosEnMano::llaveRoja->activeSelf());
    }

    // There is one safe in the scene, so opening it frees the key tied to it and leaves "Sin caja"
    // as it was.
    abrirCajaFuerte();
    EXPECT_EQ(item("Llave")->accion, encerrado::Elemento::Accion::Agarrar);
    EXPECT_EQ(find("Llave")->layer(), capa("Elemento"));
    EXPECT_EQ(item("Sin caja")->accion, encerrado::Elemento::Accion::SinAccion) << "no safe, no take";
    item("Llave")->accion_general();
    EXPECT_EQ(cartera().objeto_en_mano, item("Llave"));
    EXPECT_FALSE(find("Llave")->activeSelf());
    // Counted since the sounds were forgotten before the loop: the refused takes added none, and
    // swapping the blue key for the red one adds a single take sound.
    EXPECT_EQ(sonidos("pruebas/agarrar_objeto.wav").size(), 1u);
    EXPECT_TRUE(ObjetosEnMano::llaveRoja->activeSelf());
    EXPECT_EQ(estado(ObjetosEnMano::llaveRoja), "E_Llave");

    // Put down again, it can be taken again: the safe stays open.
    item("Llave")->accion_secundaria(false);
    // Time for the key to fall and settle, so the next take starts from a key at rest on the floor
    // and not from one just released.
    stepSeconds(2);
    EXPECT_EQ(item("Llave")->accion, encerrado::Elemento::Accion::Agarrar);
    item("Llave")->accion_general();
    EXPECT_EQ(cartera().objeto_en_mano, item("Llave"));
}

TEST_F(Herramientas, ThePaperLandsInSilenceButSplashesInWater) {
    // The water spans x from -1 to 1 and z from 1.5 to 4, in front of the camera at z 0. A paper
    // put down drops short of its near edge, while a thrown one flies over the edge and into it.
    // Both papers start at x -3 or beyond, clear of the water.
    cargar(plantilla("codigo", "Papel", {-3, 0.05f, 1}) + ", " + plantilla("codigo", "Papel mojado", {-3.5f, 0.05f, 1}) +
           R"(, {"name": "Agua", "tag": "Agua", "layer": "Water", "position": [0, 0, 2.75],
                "components": [{"type": "BoxCollider", "size": [2, 0.2, 2.5]}]})");
    Objeto* papel = item("Papel");
    papel->accion_general();
    papel->accion_secundaria(false);
    stepSeconds(2);
    // The floor's top is at 0: its box is centred at -0.1 and is 0.2 thick. Without this check, a
    // paper still in the air would pass as a silent landing.
    EXPECT_LT(find("Papel")->transform().position().y, 0.2f) << "it is on the floor";
    EXPECT_TRUE(caidas().empty());
    EXPECT_EQ(component<encerrado::Psicopata>("Psicopata")->estado_actual, nullptr) << "the enemy heard nothing";

    // Thrown forward from the camera it falls into the water ahead.
    item("Papel mojado")->accion_general();
    item("Papel mojado")->accion_secundaria(true);
    stepSeconds(2);
    const auto agua = sonidos("pruebas/caida_al_agua.wav");
    // Fatal when empty, because the volume loop below would otherwise pass without checking
    // anything. More than one splash is accepted as long as all have the same volume.
    ASSERT_FALSE(agua.empty());
    for (const auto& r : agua) EXPECT_FLOAT_EQ(r.volume, 0.2f);
    // caida_objeto is an array of clips, so both of its takes have to be ruled out.
    EXPECT_TRUE(sonidos("pruebas/caida_objeto-0.wav").empty());
    EXPECT_TRUE(sonidos("pruebas/caida_objeto-1.wav").empty());
}

TEST_F(Herramientas, EveryBottleLandsWithTheGlassSound) {
    for (const char* b : {"botella_1", "botella_2", "botella_3"}) {
        SCOPED_TRACE(b);
        cargar(plantilla(b, "Botella", {0, 0.05f, 1}));
        item("Botella")->accion_general();
        item("Botella")->accion_secundaria(true);
        stepSeconds(2);
        // The two counts work together: one landing sound of any kind, and one of the bottle clip,
        // so no ordinary object sound can play beside the glass.
        EXPECT_EQ(caidas().size(), 1u);
        EXPECT_EQ(sonidos("pruebas/caida_botella.wav").size(), 1u);
    }
}

TEST_F(Herramientas, TheClothingIsTakenAwayAndTheKeyStaysInTheHands) {
    cargar(plantilla("llave_azul", "Llave", {0, 0.05f, 1}) + ", " + plantilla("vestimenta", "Ropa", {1, 0.1f, 1}));
    item("Llave")->accion_general();
    // Forgets the key's own take sound, which uses the same clip that the clothing is about to
    // play.
    olvidarSonidos();

    auto* ropa = component<encerrado::Vestimenta>("Ropa");
    EXPECT_EQ(ropa->accion, encerrado::Elemento::Accion::Agarrar);
    ropa->accion_general();
    EXPECT_FALSE(find("Ropa")->activeSelf());
    const auto agarrar = sonidos("pruebas/agarrar_objeto.wav");
    ASSERT_EQ(agarrar.size(), 1u);
    EXPECT_FLOAT_EQ(agarrar[0].volume, 1.0f);
    // The sound has to come from where the clothing lay, not from the camera or the hands.
    EXPECT_NEAR(glm::distance(agarrar[0].point, vec3(1, 0.1f, 1)), 0, 1e-4f);
    EXPECT_EQ(sonidos().size(), 1u);
    // Unlike the other items here, the clothing leaves the house without passing through the
    // inventory, so the key is neither replaced nor put down.
    EXPECT_EQ(cartera().objeto_en_mano, item("Llave"));
    EXPECT_TRUE(ObjetosEnMano::llaveAzul->activeSelf());
    EXPECT_FALSE(find("Llave")->activeSelf()) << "still carried";
}
