// The blowtorch: held out of reach on its shelf until a shot frees its body
// for three seconds, and takeable only when in that time it was knocked more
// than a metre from where it stood.
#include <gmock/gmock.h>

#include "enemy/Psicopata.h"
#include "platform/animation/Animator.h"
#include "platform/physics/RigidBody.h"
#include "tests/support/TestComponents.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/items/Soplete.h"
#include "world/player/Cartera.h"
#include "world/player/ObjetosEnMano.h"

#include "world/items/Bambu.h"

using encerrado::Cartera;
using encerrado::Elemento;
using encerrado::ObjetosEnMano;
using encerrado::Soplete;
using platform::vec3;

namespace {

class Sopletes : public world_tests::MundoDePrueba {
protected:
    // The camera with the house's hands, the inventory, an enemy far away
    // whose chase would show a noise, a floor at 0, and the house's blowtorch
    // standing at `donde`; `estante` adds a shelf under it, 0.2 m each way.
    void cargar(const vec3& donde, bool con_gravedad = true, bool estante = false) {
        std::string extra;
        if (estante)
            extra = R"(, {"name": "Estante", "layer": "Estatico", "position": )" +
                    world_tests::json(donde - vec3(0, 0.05f, 0)) +
                    R"(, "components": [{"type": "BoxCollider", "size": [0.4, 0.1, 0.4]}]})";
        loadScene(R"({"objects": [)" + banco() + R"(,
          {"name": "Cartera", "components": [{"type": "Cartera"}]},
          {"name": "Camara", "position": [0, 1.6, -3], "components": [{"type": "Camara"}],
           "children": [{"template": "templates/jugador/manos.json",
                         "overrides": {"bambu": {"components": [{"type": "Bambu", "fuerza": 4}]}}}]},
          {"name": "Psicopata", "position": [20, 0, 20], "components": [{"type": "Psicopata"}, {"type": "NavigationAgent"},
            {"type": "Probe", "label": "persecucion", "enabled": false}]},
          {"name": "Piso", "tag": "Piso", "layer": "Estatico", "position": [0, -0.1, 0],
           "components": [{"type": "BoxCollider", "size": [40, 0.2, 40]}]},
          {"template": "templates/objetos/soplete.json", "position": )" +
                   world_tests::json(donde) +
                   (con_gravedad ? "" : R"(, "components": [{"type": "RigidBody", "useGravity": false}])") + "}" + extra +
                   "]}");
        component<encerrado::Psicopata>("Psicopata")->EstadoPersecucion = component<testing_support::Probe>("Psicopata");
        step();
        olvidarSonidos();
    }
    Soplete& soplete() { return *component<Soplete>("Soplete"); }
    platform::RigidBody& cuerpo() { return *component<platform::RigidBody>("Soplete"); }
    bool retenido() {
        return cuerpo().isKinematic() &&
               cuerpo().collisionDetection() == platform::CollisionDetection::ContinuousSpeculative;
    }
    bool ruido() {
        const auto* persecucion = component<testing_support::Probe>("Psicopata");
        return component<encerrado::Psicopata>("Psicopata")->estado_actual == persecucion;
    }
};

TEST_F(Sopletes, BeforeAnyShotItStaysHeldWithNoActionAndOutOfTheViewRay) {
    cargar({0, 1.3f, 0});
    stepSeconds(4);
    EXPECT_TRUE(retenido());
    EXPECT_EQ(soplete().accion, Elemento::Accion::SinAccion);
    EXPECT_EQ(soplete().object().layer(), capa("RealTimeLight"));
    EXPECT_FALSE(soplete().rutina_liberar);
    EXPECT_NEAR(soplete().transform().position().y, 1.3f, 1e-4f);
}

// Moved while its body is free, it is knocked down only when it ends up
// strictly more than a metre away; the body stays still where it is put.
TEST_F(Sopletes, OnlyMoreThanAMetreAwayAfterThreeSecondsKnocksItDown) {
    struct Caso {
        vec3 empuje;
        bool derribado;
    };
    const Caso casos[] = {
        {{0, 0, 0}, false},       {{0.5f, 0, 0}, false},    {{1.0f, 0, 0}, false},
        {{0, 0.6f, 0.7f}, false}, {{1.01f, 0, 0}, true},   {{0, -0.8f, 0.7f}, true},
        {{-2.5f, 0, 0}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "moved by " << c.empuje.x << ", " << c.empuje.y << ", " << c.empuje.z);
        cargar({0, 1.3f, 0}, false);
        const vec3 inicio = soplete().posicion_inicial;
        EXPECT_NEAR(inicio.y, 1.3f, 1e-5f);
        soplete().empezar_liberacion();
        EXPECT_FALSE(cuerpo().isKinematic());
        EXPECT_EQ(cuerpo().collisionDetection(), platform::CollisionDetection::ContinuousDynamic);
        soplete().transform().setPosition(inicio + c.empuje);
        stepSeconds(2.9);
        EXPECT_FALSE(soplete().derribado) << "decided only after three seconds";
        EXPECT_FALSE(cuerpo().isKinematic());
        stepSeconds(0.2);
        EXPECT_EQ(soplete().derribado, c.derribado);
        EXPECT_FALSE(soplete().rutina_liberar);
        EXPECT_EQ(retenido(), !c.derribado);
        step();
        EXPECT_EQ(soplete().accion, c.derribado ? Elemento::Accion::Agarrar : Elemento::Accion::SinAccion);
    }
}

// The house's blowtorch stands higher than a metre: knocked off its shelf it
// falls to the floor, silently, and can then be taken with its model in the hands.
TEST_F(Sopletes, KnockedOffAHighShelfItLandsSilentlyAndCanBeTaken) {
    cargar({0, 1.3f, 0}, true, true);
    soplete().empezar_liberacion();
    cuerpo().addForce({0.6f, 0, 0}, platform::ForceMode::Impulse);
    stepSeconds(3.1);
    EXPECT_LT(soplete().transform().position().y, 0.3f) << "on the floor";
    ASSERT_TRUE(soplete().derribado);
    EXPECT_FALSE(cuerpo().isKinematic());
    EXPECT_TRUE(sonidos().empty()) << "no landing sound";
    EXPECT_FALSE(ruido()) << "no noise for the enemy";
    step();
    EXPECT_EQ(soplete().accion, Elemento::Accion::Agarrar);
    EXPECT_NE(soplete().object().layer(), capa("RealTimeLight"));

    soplete().accion_general();
    EXPECT_EQ(Cartera::cartera->objeto_en_mano.get(), &soplete());
    EXPECT_FALSE(soplete().object().activeSelf());
    ASSERT_TRUE(ObjetosEnMano::soplete);
    EXPECT_TRUE(ObjetosEnMano::soplete->activeSelf());
    EXPECT_EQ(ObjetosEnMano::soplete->getComponent<platform::Animator>()->currentState(), "E_Soplete");
    // Put down, it stays takeable.
    soplete().accion_secundaria(false);
    stepSeconds(1);
    EXPECT_TRUE(soplete().derribado);
    EXPECT_EQ(soplete().accion, Elemento::Accion::Agarrar);
}

// A shot that misses: the body is free, nothing moves it, it is held again.
// A release under way is not restarted by another start within it.
TEST_F(Sopletes, AReleaseThatMovesNothingHoldsItAgainAndASecondStartWithinItDoesNothing) {
    cargar({0, 1.3f, 0}, true, true);
    soplete().empezar_liberacion();
    const auto primera = soplete().rutina_liberar;
    ASSERT_TRUE(primera);
    stepSeconds(0.5);
    soplete().empezar_liberacion();
    EXPECT_EQ(soplete().rutina_liberar, primera);
    stepSeconds(2.6);
    EXPECT_TRUE(retenido()) << "held again three seconds after the first start";
    EXPECT_FALSE(soplete().derribado);
    EXPECT_LT(glm::distance(soplete().transform().position(), soplete().posicion_inicial), 0.05f);
    step();
    EXPECT_EQ(soplete().accion, Elemento::Accion::SinAccion);
    // And a later one starts again.
    soplete().empezar_liberacion();
    EXPECT_FALSE(cuerpo().isKinematic());
}

// The blowpipe's last shot frees the blowtorch for a second after it is fired.
TEST_F(Sopletes, AShotOfTheBlowpipeWithinASecondFreesIt) {
    struct Caso {
        double hace;  // seconds since the shot
        bool liberado;
    };
    const Caso casos[] = {{0.0, true}, {0.5, true}, {1.5, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hace);
        cargar({0, 1.3f, 0}, true, true);
        ASSERT_TRUE(ObjetosEnMano::bambu);
        auto* bambu = ObjetosEnMano::bambu->getComponent<encerrado::Bambu>();
        ASSERT_NE(bambu, nullptr);
        stepSeconds(2);
        using T = decltype(bambu->tiempoActualEnElUltimoDisparo);
        bambu->tiempoActualEnElUltimoDisparo = static_cast<T>(engine().time().now() - c.hace);
        step();
        EXPECT_EQ(!cuerpo().isKinematic(), c.liberado);
    }
}

}  // namespace
