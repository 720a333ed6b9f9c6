// The view ray, the action button with its keys and HUD refresh, crouching
// and the player's movement switch, in a small house with real physics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "enemy/Hueso.h"
#include "interface/localisation/ManagerIdioma.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/world/player/CasaDePrueba.h"
#include "world/player/Controlador.h"
#include "world/player/Jugador.h"
#include "world/player/Vista.h"

using encerrado::Cartera;
using encerrado::Controlador;
using encerrado::Elemento;
using encerrado::Vista;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::journal;
using A = Elemento::Accion;

namespace pruebas_jugador {
namespace {

// A test item at eye height on the ray, `z` metres ahead.
std::string objeto(const std::string& nombre, float z, const std::string& capa = "Elemento") {
    // The name doubles as the etiqueta that prefixes journal entries, as in "Llave.tomar". The box
    // is 0.2 deep, so its near face lies 0.1 before z: an item at 2 is met at 1.9.
    return R"({"name": ")" + nombre + R"(", "layer": ")" + capa + R"(", "position": [0, 1.6, )" + std::to_string(z) +
           R"(], "components": [{"type": "BoxCollider", "size": [0.4, 0.4, 0.2]},
              {"type": "ObjetoDePrueba", "etiqueta": ")" + nombre + R"("}]})";
}

// Tests load a small scene, queue keys or press the "Mano" button, step a frame, and then compare
// three things: the element the view holds, the HUD objects, and the journal in which the test
// items log what was done to them. The helpers look objects up by name on each call, so they keep
// working after a test loads a second scene.
class Vistas : public CasaDePrueba {
protected:
    // `objetos` is a run of JSON objects joined by commas, without brackets. `controlador` is
    // spliced in as further fields, so it has to begin with its own comma, as in `, "crouching":
    // true`.
    void cargar(const std::string& objetos, const std::string& controlador = "") {
        loadScene(escena(objetos, "", controlador));
    }
    // Gives the same "(none)" whether there is no view or nothing in view, so a table of cases can
    // compare plain strings.
    std::string en_vista() {
        const Elemento* e = Vista::vista ? Vista::vista->elemento_en_vista.get() : nullptr;
        return e ? e->object().name() : "(none)";
    }
    Elemento* elemento(const std::string& nombre) { return component<Elemento>(nombre); }
    platform::ui::Image* imagen(const std::string& nombre) { return component<platform::ui::Image>(nombre); }
    bool icono_visible() { return imagen("Icono")->enabled(); }
    std::string icono() { return imagen("Icono")->picture.path; }
    bool marca_visible() { return imagen("Marca")->enabled(); }
    // Dereferences the published instance, so a scene with a Cartera has to be loaded first.
    Cartera& cartera() { return *Cartera::cartera; }
    platform::FirstPersonController& fp() { return *component<platform::FirstPersonController>("Jugador"); }
};

TEST_F(Vistas, TheRayFindsOnlyTheElementOnTheHitObjectAndStopsAtStaticScenery) {
    struct Caso {
        const char* que;
        std::string objetos;
        const char* esperado;
    };
    // The distances bracket the ray's reach: an item at 2, with its face at 1.9, is found, while
    // one at 3.5, with its face at 3.4, is not. In the case of two items the farther one comes
    // first in the scene, so picking by scene order would give the wrong name.
    const Caso casos[] = {
        {"an element ahead", objeto("Llave", 2), "Llave"},
        {"behind a static wall", objeto("Muro", 1, "Estatico") + "," + objeto("Llave", 2), "(none)"},
        {"beyond the ray's length", objeto("Llave", 3.5f), "(none)"},
        {"off every layer of the ray", objeto("Llave", 2, "Default"), "(none)"},
        {"the nearest of two", objeto("Llave", 2.5f) + "," + objeto("Martillo", 1.5f), "Martillo"},
        // The hit object of a body's child collider is the body's object.
        {"a collider below an element's body",
         R"({"name": "Cajon", "layer": "Elemento", "position": [0, 1.6, 2], "components": [
             {"type": "RigidBody", "isKinematic": true}, {"type": "ObjetoDePrueba"}],
             "children": [{"name": "Frente", "layer": "Elemento", "components": [{"type": "BoxCollider"}]}]})",
         "Cajon"},
        // Without a body the child is hit itself, and parents are not searched.
        {"a collider below an element without a body",
         R"({"name": "Cuadro", "layer": "Elemento", "position": [0, 1.6, 2], "components": [{"type": "ObjetoDePrueba"}],
             "children": [{"name": "Marco", "layer": "Elemento", "components": [{"type": "BoxCollider"}]}]})",
         "(none)"},
        {"a static object that is an element",
         R"({"name": "Caldera", "layer": "Estatico", "position": [0, 1.6, 2], "components": [
             {"type": "BoxCollider"}, {"type": "ObjetoDePrueba"}]})",
         "(none)"},
    };
    for (const Caso& c : casos) {
        // Loading inside the loop gives each case a fresh scene, and the step lets the view cast
        // its ray before the result is read.
        cargar(c.objetos);
        step();
        EXPECT_EQ(en_vista(), c.esperado) << c.que;
    }
}

TEST_F(Vistas, AnElementThatFirstHadNoActionLetsTheRayThroughUntilItHasOne) {
    cargar(objeto("Vela", 1) + "," + objeto("Llave", 2));
    // Done before the first step. Vela stands at 1 m, in front of Llave at 2 m, so the name in
    // view tells whether the ray went through it.
    elemento("Vela")->asignar_accion(A::SinAccion, true);  // now on "RealTimeLight"
    step();
    EXPECT_EQ(en_vista(), "Llave");
    // The number tells what is offered: 0 here for Llave, 1 below for Romper, and -1 when there is
    // nothing to offer.
    EXPECT_EQ(Vista::vista->obtener_elemento(), 0);

    elemento("Vela")->asignar_accion(A::Romper, true);
    step();
    EXPECT_EQ(en_vista(), "Vela");
    EXPECT_EQ(Vista::vista->obtener_elemento(), 1);
    EXPECT_EQ(icono(), "generated/pictures/accion_romper.png");

    // From now on it keeps its own layer: in view, yet nothing to show or do.
    elemento("Vela")->asignar_accion(A::SinAccion, true);
    // Queued before the step, so the key is read in a frame where Vela is in view but has no
    // action.
    pressKey("e");
    step();
    EXPECT_EQ(en_vista(), "Vela");
    EXPECT_TRUE(Vista::vista->algun_objeto_en_vista());
    EXPECT_EQ(Vista::vista->obtener_elemento(), -1);
    EXPECT_FALSE(icono_visible());
    EXPECT_FALSE(find("Puntero")->activeSelf());
    // The button is a second way to the same action, so it is tried as well as the key before the
    // journal is checked.
    presionar("Mano");
    EXPECT_THAT(journal(), IsEmpty()) << "neither the key nor the button acts on it";
    EXPECT_FALSE(cartera().contiene_algo());
}

TEST_F(Vistas, WithABoneHeldNoIconShowsYetTheKeyAndTheButtonStillAct) {
    // The bone lies 5 m to the side, off the ray, so Llave stays the element in view.
    cargar(objeto("Llave", 2) + R"(, {"name": "Brazo", "layer": "Hueso", "position": [5, 0, 0], "components": [{"type": "Hueso"}]})");
    step();
    ASSERT_TRUE(icono_visible());
    // Put straight into the wallet rather than picked up, so the change in the HUD comes from the
    // held bone alone.
    cartera().hueso_en_mano = component<encerrado::Hueso>("Brazo");
    // Switched on by hand, so that finding it off after the step proves the refresh hid it.
    // Otherwise it might simply have been off from the start.
    find("Puntero")->setActive(true);
    step();
    EXPECT_TRUE(Vista::vista->algun_objeto_en_vista());
    // An element is in view, yet the number is -1. That number governs what the HUD shows and not
    // whether the action runs, as the key and the button show next.
    EXPECT_EQ(Vista::vista->obtener_elemento(), -1);
    EXPECT_FALSE(icono_visible());
    EXPECT_FALSE(find("Puntero")->activeSelf());
    EXPECT_TRUE(marca_visible()) << "a bone counts as carrying something";

    pressKey("e");
    step();
    EXPECT_THAT(journal(), ElementsAre("Llave.tomar"));
    presionar("Mano");
    // The second entry comes from the button: the test item logs a take even when it has been
    // taken before.
    EXPECT_THAT(journal(), ElementsAre("Llave.tomar", "Llave.tomar"));
}

TEST_F(Vistas, TakeAndThrowInOneFrameThrowsAtOnce) {
    cargar(objeto("Llave", 2));
    step();
    // If the keys were handled in the order they were queued, the throw would find empty hands and
    // Llave would end up carried. The journal below shows the take first and the throw second.
    pressKey("r");  // queued first, still read after "e"
    pressKey("e");
    step();
    EXPECT_THAT(journal(), ElementsAre("Llave.tomar", "Llave.lanzar"));
    EXPECT_FALSE(cartera().contiene_algo());
    EXPECT_FALSE(marca_visible());

    // Emptied because the journal gathers entries across frames. The same two actions are now
    // spread over two frames, so the mark can be seen on in between.
    journal().clear();
    pressKey("e");
    step();
    EXPECT_TRUE(cartera().contiene_objeto());
    EXPECT_TRUE(marca_visible());
    pressKey("r");
    step();
    EXPECT_THAT(journal(), ElementsAre("Llave.tomar", "Llave.lanzar"));
    EXPECT_FALSE(marca_visible());
    pressKey("r");
    step();
    EXPECT_EQ(journal().size(), 2u) << "nothing carried: nothing thrown";
}

TEST_F(Vistas, TheIconFollowsTheActionNumberAndTheLabelKeepsItsStateWithoutARecord) {
    cargar(objeto("Llave", 2));
    // What the label showed before: an element without a translated name leaves it.
    find("Puntero")->setActive(true);
    // A marker text that no translation supplies: if it is still there after a refresh, the label
    // was left untouched.
    component<platform::ui::Text>("Nombre")->setText("antes");
    // Pairs an action with the file name its icon should have: Romper, for instance, gives
    // "generated/pictures/accion_romper.png".
    const std::pair<A, const char*> iconos[] = {
        {A::Agarrar, "accion_agarrar"}, {A::Romper, "accion_romper"},
        {A::Cortar, "accion_cortar"},   {A::Disparar, "accion_disparar"}};
    for (const auto& [accion, dibujo] : iconos) {
        elemento("Llave")->asignar_accion(accion, true);
        step();
        EXPECT_TRUE(icono_visible());
        EXPECT_EQ(icono(), std::string("generated/pictures/") + dibujo + ".png");
        EXPECT_TRUE(imagen("Icono")->picture) << "the picture is loaded";
        EXPECT_TRUE(find("Puntero")->activeSelf());
        EXPECT_EQ(component<platform::ui::Text>("Nombre")->text, "antes");
    }
    // Looking away hides the icon and the pointer; looking back shows the icon only.
    find("Llave")->transform().setPosition({4, 1.6f, 2});
    step();
    EXPECT_FALSE(icono_visible());
    EXPECT_FALSE(find("Puntero")->activeSelf());
    // The pointer was on at first because the test switched it on. Looking away turned it off, and
    // since Llave has no translated name, nothing turns it back on here.
    find("Llave")->transform().setPosition({0, 1.6f, 2});
    step();
    EXPECT_TRUE(icono_visible());
    EXPECT_FALSE(find("Puntero")->activeSelf());
}

TEST_F(Vistas, AnElementWithATranslatedNameShowsItUnderTheCrossHairInTheLanguageInForce) {
    // Llave starts at x = 4, well aside of the ray, so the first step finds nothing in view. Its
    // nameKey matches the "key" of the record held by ManagerIdioma.
    cargar(R"({"name": "Idioma", "components": [{"type": "ManagerIdioma", "elementos": [
               {"key": "llave", "español": "Llave oxidada", "ingles": "Rusty key"}]}]},
             {"name": "Llave", "layer": "Elemento", "position": [4, 1.6, 2], "components": [
               {"type": "BoxCollider", "size": [0.4, 0.4, 0.2]}, {"type": "ObjetoDePrueba", "nameKey": "llave"}]})");
    auto& idioma = *encerrado::ManagerIdioma::managerIdioma;
    step();
    ASSERT_FALSE(find("Puntero")->activeSelf()) << "nothing in view";
    auto& nombre = *component<platform::ui::Text>("Nombre");
    // Code 0 is English and 1 is Spanish. English comes twice to show that switching back works
    // too.
    const std::pair<int, const char*> idiomas[] = {{0, "Rusty key"}, {1, "Llave oxidada"}, {0, "Rusty key"}};
    for (const auto& [codigo, esperado] : idiomas) {
        // The language changes while Llave is out of view, so the name is looked up in the new
        // language when the element comes back under the cross-hair.
        idioma.EstablecerIdioma(codigo);
        find("Llave")->transform().setPosition({0, 1.6f, 2});
        step();
        EXPECT_TRUE(find("Puntero")->activeSelf()) << esperado;
        EXPECT_EQ(nombre.text, esperado);
        find("Llave")->transform().setPosition({4, 1.6f, 2});
        step();
        EXPECT_FALSE(find("Puntero")->activeSelf()) << "hidden when looking away";
        // Leaving the view hides the pointer object but does not clear the text, which stays until
        // another name replaces it.
        EXPECT_EQ(nombre.text, esperado) << "the label itself is left";
    }
}

TEST_F(Vistas, AnActionWithoutAnIconShowsNone) {
    loadScene(escena(objeto("Llave", 2)));
    // One icon is left, at index 0. Agarrar's number still falls inside the list and Cortar's
    // falls past its end, which has to mean no icon and not a read out of range.
    Controlador::controlador->iconos.resize(1);
    elemento("Llave")->asignar_accion(A::Cortar, true);
    step();
    EXPECT_FALSE(icono_visible());
    elemento("Llave")->asignar_accion(A::Agarrar, true);
    step();
    EXPECT_TRUE(icono_visible());
}

TEST_F(Vistas, ThePressOnTheActionButtonActsOnTheElementInView) {
    cargar(objeto("Llave", 2));
    step();
    presionar("Mano");
    EXPECT_THAT(journal(), ElementsAre("Llave.tomar"));
    EXPECT_TRUE(marca_visible());
}

TEST_F(Vistas, SpaceFiresTheHeldWeaponLoadedOrNot) {
    // The weapon has no collider and lies off to the side, so it cannot come into view. It is
    // taken by a direct call further down.
    cargar(R"({"name": "Escopeta", "layer": "Elemento", "position": [5, 0, 0],
               "components": [{"type": "ArmaDePrueba", "etiqueta": "escopeta"}]})");
    step();
    pressKey("space");
    step();
    // The first press came with empty hands and is used up by its frame, so the single shot
    // expected below belongs to the second press.
    EXPECT_THAT(journal(), IsEmpty());
    component<ArmaDePrueba>("Escopeta")->tomar();
    pressKey("space");
    step();
    EXPECT_THAT(journal(), ElementsAre("escopeta.disparar"));
}

TEST_F(Vistas, CrouchingTogglesAndStaysDownUnderALowCeiling) {
    cargar("");
    stepSeconds(0.2);
    pressKey("c");
    step();
    EXPECT_TRUE(fp().crouching());
    pressKey("c");
    step();
    EXPECT_FALSE(fp().crouching());

    // Crouched under a slab whose underside is 1.3 m up: no room for 1.8 m.
    cargar(R"({"name": "Techo", "layer": "Estatico", "position": [0, 1.55, 0],
               "components": [{"type": "BoxCollider", "size": [4, 0.5, 4]}]})",
           R"(, "crouching": true)");
    // The slab's centre is at 1.55 and it is 0.5 thick: 1.55 - 0.25 = 1.3. The player has to start
    // crouched in this scene, since standing he would overlap the slab.
    stepSeconds(0.2);
    ASSERT_TRUE(fp().crouching());
    pressKey("c");
    step();
    EXPECT_TRUE(fp().crouching()) << "the key leaves the player crouched";
    Controlador& c = *Controlador::controlador;
    // The call toggles and returns whether the player is crouched afterwards. Here true means that
    // standing up was refused for lack of room.
    EXPECT_TRUE(c.agacharse(false));
    // With true the room above is not checked, so he stands up even though the slab is still
    // there.
    EXPECT_FALSE(c.agacharse(true)) << "standing up is not asked";
    EXPECT_FALSE(fp().crouching());
    // He was standing, so this toggle takes him down again, ready for the last check.
    EXPECT_TRUE(c.agacharse(false));
    // Switching the slab off counts at once: the next call finds room without a step in between.
    find("Techo")->setActive(false);
    EXPECT_FALSE(c.agacharse(false)) << "room again";
}

TEST_F(Vistas, TheMovementSwitchStopsWalkingAndTurningTogether) {
    cargar("");
    stepSeconds(0.3);
    auto& jugador = *component<encerrado::Jugador>("Jugador");
    auto& mirada = *component<platform::FirstPersonLook>("Jugador");
    // Taken after 0.3 s of physics, so that settling on the floor is not counted as walking.
    const platform::vec3 inicio = jugador.transform().position();
    jugador.movimiento_estado(false);
    EXPECT_FALSE(fp().enabled());
    EXPECT_FALSE(mirada.enabled());
    // Set once and left in force: the same push that has no effect now moves the player in the
    // second loop. The look movement is added anew in each frame.
    engine().input().setMoveAxis({0, 1});
    for (int i = 0; i < 20; ++i) {
        engine().input().addLookDelta({30, 0});
        step();
    }
    EXPECT_NEAR(glm::distance(jugador.transform().position(), inicio), 0, 1e-3);
    // 20 frames of 30 units each were fed in, so a yaw near 0 means the input was ignored and not
    // merely small.
    EXPECT_NEAR(mirada.yaw(), 0, 1e-3);

    jugador.movimiento_estado(true);
    for (int i = 0; i < 20; ++i) {
        engine().input().addLookDelta({30, 0});
        step();
    }
    EXPECT_GT(glm::distance(jugador.transform().position(), inicio), 0.5f);
    // The size of the turn is what counts here, not its direction, hence the absolute value.
    EXPECT_GT(std::abs(mirada.yaw()), 1);
}

TEST_F(Vistas, AButtonWithoutThePlayerOrTheViewDoesNothing) {
    // The HUD stands alone: no player, no view and no wallet. The keys and the button therefore
    // reach a Controlador that has none of its partners.
    loadScene(R"({"objects": [
      {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"name": "Mano", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Controlador"}]}]}]})");
    EXPECT_TRUE(log().contains("no first-person controller"));
    // The four keys are queued together, so a single step runs through all the key handling.
    // Getting past it without a crash is the check.
    for (const char* tecla : {"e", "r", "c", "space"}) pressKey(tecla);
    step();
    presionar("Mano");
    // With no first-person controller to crouch, the answer is "not crouched".
    EXPECT_FALSE(Controlador::controlador->agacharse(false));
}

}  // namespace
}  // namespace pruebas_jugador
