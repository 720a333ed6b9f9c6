// Handles: opened once, with the sound of their kind, they make the element
// lying inside takeable and leave the view ray themselves.
#include <gmock/gmock.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Objeto.h"
#include "world/player/Cartera.h"
#include "world/puzzles/Tirador.h"

using encerrado::Elemento;
using encerrado::Tirador;
using A = Elemento::Accion;

namespace {

// Fixture whose tests each call cargar() to build a fresh scene and then act on the drawer through
// tirador(). Sounds are read back with sonidos(), which starts empty because cargar() clears it.
class Tiradores : public world_tests::MundoDePrueba {
protected:
    // A chest of drawers with one drawer at 0.5 m; `contenido` is the
    // drawer's children.
    void cargar(const std::string& tipo = "Cajon", const std::string& contenido = llave()) {
        // `tipo` and `contenido` are pasted into the JSON as they stand, so `contenido` must be a
        // valid list of objects, or empty for a drawer with no children. The contents are children
        // of the drawer itself, which is what lets them move with it.
        loadScene(R"({"objects": [)" + banco() + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Cajonera", "layer": "Estatico", "position": [0, 0.5, 0], "children": [
            {"name": "Cajon", "layer": "Elemento", "components": [
              {"type": "Tirador", "nameKey": "cajon", "tipo": ")" + tipo + R"("},
              {"type": "Animator", "controller": "animations/cajon.controller.json"},
              {"type": "BoxCollider", "center": [0, 0, 0.2], "size": [0.5, 0.2, 0.02]}],
             "children": [)" + contenido + R"(]}]}
        ]})");
        // The step lets the components start, so the handle has already looked for its content
        // when a test begins. The sounds are forgotten afterwards so that a test hears only what
        // it causes.
        step();
        olvidarSonidos();
    }
    static std::string llave() {
        // The key is kinematic so that gravity does not pull it away from its parent while the
        // drawer slides.
        return R"({"name": "Llave", "layer": "Elemento", "position": [0, 0.05, 0], "components": [{"type": "Objeto"},
                   {"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "size": [0.1, 0.05, 0.1]}]})";
    }
    Tirador& tirador() { return *component<Tirador>("Cajon"); }
    // What the view ray would find looking straight down onto the drawer's middle.
    platform::SceneObject* vistoDesdeArriba() {
        // The ray starts at y = 2 and reaches y = -1, well past the drawer at 0.5. The drawer's
        // own collider spans z 0.19 to 0.21, so a ray at z = 0 misses it and can only meet the
        // content.
        platform::RaycastHit hit;
        // RealTimeLight is left out of the mask, so an object moved to that layer is not found
        // even though its collider is still there.
        const std::uint32_t vista = capas({"Estatico", "Elemento", "ElementoConColision", "Hueso"});
        if (!platform::PhysicsWorld::of(engine())->raycast({0, 2, 0}, {0, -1, 0}, 3, vista, hit)) return nullptr;
        return hit.object.get();
    }
};

}  // namespace

TEST_F(Tiradores, TheContentIsOutOfViewUntilTheDrawerOpens) {
    cargar();
    Elemento* llave = component<Elemento>("Llave");
    EXPECT_EQ(tirador().contenido, llave);
    EXPECT_EQ(tirador().accion, A::Agarrar);
    EXPECT_EQ(llave->accion, A::SinAccion);
    EXPECT_EQ(find("Llave")->layer(), capa("RealTimeLight"));
    EXPECT_EQ(vistoDesdeArriba(), nullptr) << "the ray passes through the hidden content";

    tirador().accion_general();
    EXPECT_TRUE(tirador().abierto);
    EXPECT_EQ(llave->accion, A::Agarrar);
    EXPECT_EQ(find("Llave")->layer(), capa("Elemento"));
    EXPECT_EQ(tirador().accion, A::SinAccion);
    EXPECT_EQ(find("Cajon")->layer(), capa("RealTimeLight")) << "the handle leaves the view for good";
    EXPECT_EQ(component<platform::Animator>("Cajon")->currentState(), "Abrir");
    // This has to be checked before time passes: once the drawer slides, the key is no longer
    // under the ray at z = 0.
    EXPECT_EQ(vistoDesdeArriba(), find("Llave"));

    stepSeconds(0.7);
    // The key's local z is 0, so the whole 0.35 m comes from the drawer's animation.
    EXPECT_NEAR(find("Llave")->transform().position().z, 0.35f, 1e-3f) << "the content rides out with the drawer";
    EXPECT_THAT(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), testing::IsEmpty());
}

TEST_F(Tiradores, EachKindOpensWithItsOwnSound) {
    // An empty `clips` means the kind opens in silence, and then `volumen` is not looked at. With
    // several clips, any one of them is accepted.
    struct Caso {
        const char* tipo;
        std::vector<std::string> clips;
        float volumen;
    };
    const Caso casos[] = {
        {"Cajon", {"pruebas/abrir_cajon.wav"}, 0.5f},
        {"Puerta", {"pruebas/abrir_puerta_pequeña-0.wav", "pruebas/abrir_puerta_pequeña-1.wav"}, 0.4f},
        {"Pasadiso", {"pruebas/arrastrar_mueble.wav"}, 0.15f},
        {"Otro", {}, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        // Loading again gives each kind a closed drawer and an empty list of sounds.
        cargar(caso.tipo);
        tirador().accion_general();
        const auto oido = sonidos();
        if (caso.clips.empty()) {
            EXPECT_TRUE(oido.empty()) << "opens silently";
            continue;
        }
        // Fatal on purpose, since the lines below read the first sound.
        ASSERT_EQ(oido.size(), 1u);
        EXPECT_THAT(caso.clips, testing::Contains(oido[0].clip));
        EXPECT_FLOAT_EQ(oido[0].volume, caso.volumen);
        // No step has run since the press, so the drawer is still at its closed position.
        EXPECT_EQ(oido[0].point, platform::vec3(0, 0.5f, 0));
    }
}

TEST_F(Tiradores, OpeningHappensOnce) {
    cargar();
    tirador().accion_general();
    // A full second lets the opening animation reach its end, where the normalized time is 1.
    // Playing it again would bring that time back down and show in the last check.
    stepSeconds(1);
    olvidarSonidos();
    tirador().accion_general();
    EXPECT_TRUE(sonidos().empty());
    EXPECT_EQ(component<platform::Animator>("Cajon")->normalizedTime(), 1) << "not played again";
}

TEST_F(Tiradores, AnEmptyHandleOpensAndGivesNothing) {
    cargar("Cajon", "");
    EXPECT_FALSE(tirador().contenido);
    tirador().accion_general();
    EXPECT_TRUE(tirador().abierto);
    EXPECT_EQ(sonidos().size(), 1u);
    EXPECT_EQ(component<platform::Animator>("Cajon")->currentState(), "Abrir");
}

TEST_F(Tiradores, AFirstChildWithoutAnElementIsNoContent) {
    // Adorno has no components, so the search stops at it and the key behind it is neither hidden
    // nor disabled.
    cargar("Cajon", R"({"name": "Adorno"}, )" + llave());
    EXPECT_FALSE(tirador().contenido);
    EXPECT_EQ(component<Elemento>("Llave")->accion, A::Agarrar) << "only the first child counts";
}

TEST_F(Tiradores, TheContentOfADrawerCanBeTakenOnceOpen) {
    cargar();
    tirador().accion_general();
    // Lets the drawer finish sliding out before the key is taken.
    stepSeconds(0.7);
    auto* llave = component<encerrado::Objeto>("Llave");
    llave->accion_general();
    EXPECT_FALSE(find("Llave")->activeSelf());
    EXPECT_EQ(encerrado::Cartera::cartera->objeto_en_mano, llave);
}
