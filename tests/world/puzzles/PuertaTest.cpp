// Doors: opening and closing on the button with their animation and sound,
// the collider that stays passable while the player stands in the doorway,
// the idle enemy woken by a door, and the enemy opening the doors he walks into.
#include <gmock/gmock.h>

#include "enemy/Psicopata.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/TestComponents.h"
#include "tests/world/items/MundoDePrueba.h"
#include "world/puzzles/Puerta.h"

using encerrado::Psicopata;
using encerrado::Puerta;
using platform::vec3;

namespace {

class Puertas : public world_tests::MundoDePrueba {
protected:
    // The enemy's controller has to exist before cargar() loads a scene that names it. One state
    // and the integer parameter are enough for these tests.
    Puertas() {
        putController("pruebas/psicopata.controller.json",
                      R"({"parameters": {"Estado": 0}, "states": [{"name": "Caminar"}]})");
    }

    // A door hinged at (0, 0, 2) whose leaf closes the doorway from x 0 to
    // 0.9, the player far behind it, the enemy far away, and `extra`.
    void cargar(const std::string& estado = "Cerrada", bool iniciarPsicopata = false, const std::string& extra = "") {
        // The leaf's animation must begin in the state given to the Puerta component, so both are
        // chosen from the same argument. If they disagreed, the door would say open while the leaf
        // stood shut.
        const std::string controlador =
            estado == "Abierta" ? "animations/hoja_puerta_abierta.controller.json" : "animations/hoja_puerta.controller.json";
        loadScene(R"({"objects": [)" + banco() + R"(,
          {"name": "Marco", "position": [0, 0, 2], "children": [
            {"name": "Hoja", "tag": "Puerta", "layer": "Elemento", "components": [
              {"type": "Animator", "controller": ")" + controlador + R"("},
              {"type": "Puerta", "nameKey": "puerta", "estado": ")" + estado + R"(", "iniciarPsicopata": )" +
                  (iniciarPsicopata ? "true" : "false") + R"(},
              {"type": "BoxCollider", "center": [0.45, 1, 0], "size": [0.9, 2, 0.05]}]}]},
          {"name": "Jugador", "tag": "Jugador", "layer": "Jugador", "position": [0.45, 0, -3], "components": [
            {"type": "RigidBody", "isKinematic": true},
            {"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}]},
          {"name": "Psicopata", "position": [0.45, 0, 8], "components": [
            {"type": "Psicopata", "animator": "/Psicopata"},
            {"type": "NavigationAgent", "speed": 2},
            {"type": "Animator", "controller": "pruebas/psicopata.controller.json"},
            {"type": "BoxCollider", "isTrigger": true, "center": [0, 0.9, 0], "size": [0.8, 1.8, 0.8]},
            {"type": "Probe", "label": "patrulla", "enabled": false}]})" +
                  (extra.empty() ? "" : ",\n" + extra) + R"(
        ]})");
        // The Probe is disabled in the scene and is set as the patrol state before the first step.
        // Whether it is enabled later tells if the enemy was sent on patrol.
        enemigo()->EstadoPatrulla = component<testing_support::Probe>("Psicopata");
        step();
        olvidarSonidos();
    }

    Puerta& puerta() { return *component<Puerta>("Hoja"); }
    // Passable means that the leaf's collider is a trigger: it still reports who touches it but
    // blocks nobody.
    bool pasable() { return component<platform::BoxCollider>("Hoja")->isTrigger(); }
    int estadoAnimado() { return component<platform::Animator>("Hoja")->getInteger("Estado"); }
    float giro() { return platform::math::toEuler(find("Hoja")->transform().localRotation()).y; }
    Psicopata* enemigo() { return component<Psicopata>("Psicopata"); }
    testing_support::Probe* patrulla() { return component<testing_support::Probe>("Psicopata"); }
    // Places the object in one jump, without walking it there. The tests step afterwards, before
    // they read what the door noticed.
    void mover(const char* nombre, const vec3& a) { find(nombre)->transform().setPosition(a); }
};

}  // namespace

TEST_F(Puertas, ItsAnimationDataFitsTheDoor) {
    cargar();
    EXPECT_THAT(engine().subsystem<platform::AnimationSystem>()->check(engine().activeScene()), testing::IsEmpty());
}

// One full cycle: the flag, the collider, the animation parameter and the sound change with the
// press, while the leaf itself takes about a second to turn.
TEST_F(Puertas, OpensAndClosesWithItsAnimationAndSound) {
    cargar();
    EXPECT_EQ(puerta().accion, encerrado::Elemento::Accion::Agarrar);
    EXPECT_FALSE(puerta().esta_abierta);
    EXPECT_FALSE(pasable());

    puerta().accion_general();
    EXPECT_TRUE(puerta().esta_abierta);
    EXPECT_TRUE(pasable());
    EXPECT_EQ(estadoAnimado(), 1);
    auto abrir = sonidos();
    ASSERT_EQ(abrir.size(), 1u);
    // Opening has two clips and either may be played, so the test accepts both. Closing has a
    // single one.
    EXPECT_THAT(abrir[0].clip, testing::AnyOf("pruebas/abrir_puerta-0.wav", "pruebas/abrir_puerta-1.wav"));
    EXPECT_FLOAT_EQ(abrir[0].volume, 0.5f);
    EXPECT_EQ(abrir[0].point, vec3(0, 0, 2));
    stepSeconds(1.2);
    EXPECT_NEAR(giro(), 90, 0.5);

    olvidarSonidos();
    puerta().accion_general();
    EXPECT_FALSE(puerta().esta_abierta);
    EXPECT_EQ(estadoAnimado(), 0);
    ASSERT_EQ(sonidos().size(), 1u);
    EXPECT_EQ(sonidos()[0].clip, "pruebas/cerrar_puerta.wav");
    EXPECT_FLOAT_EQ(sonidos()[0].volume, 0.5f);
    stepSeconds(0.6);
    // A closing door does not turn solid at the press. At 0.6 seconds it can still be walked
    // through, and at 1.2 the animation has ended and made it solid.
    EXPECT_TRUE(pasable()) << "passable until the closing animation says otherwise";
    stepSeconds(0.6);
    EXPECT_FALSE(pasable());
    // A yaw just below zero may be read as nearly 360. Take 359.9: adding 180 gives 539.9, which
    // wraps to 179.9, and taking 180 off leaves -0.1, inside the tolerance.
    EXPECT_NEAR(platform::math::wrapDegrees(giro() + 180) - 180, 0, 0.5);
    EXPECT_EQ(puerta().accion, encerrado::Elemento::Accion::Agarrar) << "offered for the whole scene";
}

TEST_F(Puertas, StartsAsTheSceneSetsIt) {
    struct Caso {
        const char* estado;
        bool abierta;
        float giro;
    };
    for (const Caso& caso : {Caso{"Cerrada", false, 0}, Caso{"Abierta", true, 90}}) {
        SCOPED_TRACE(caso.estado);
        cargar(caso.estado);
        EXPECT_EQ(puerta().esta_abierta, caso.abierta);
        EXPECT_EQ(pasable(), caso.abierta);
        EXPECT_NEAR(giro(), caso.giro, 0.5);
        // The first press has to reverse the state the scene set, whichever it was, and play the
        // sound of that change.
        puerta().accion_general();
        EXPECT_EQ(puerta().esta_abierta, !caso.abierta) << "the first press changes it";
        // The opening name is cut before its number because either of two clips may play, which is
        // why only the start is compared.
        const std::string esperado = caso.abierta ? "pruebas/cerrar_puerta.wav" : "pruebas/abrir_puerta";
        ASSERT_EQ(sonidos().size(), 1u);
        EXPECT_THAT(sonidos()[0].clip, testing::StartsWith(esperado));
    }
}

TEST_F(Puertas, ClosedOnThePlayerItStaysPassableUntilHeStepsOut) {
    cargar();
    puerta().accion_general();
    stepSeconds(1.2);
    // With a radius of 0.3 he covers x 0.15 to 0.75, while the open leaf stands edge on at x 0 and
    // is only 0.05 thick.
    mover("Jugador", {0.45f, 0, 2});  // in the doorway, clear of the open leaf
    step(2);
    EXPECT_FALSE(puerta().jugador_en_umbral);

    puerta().accion_general();
    stepSeconds(0.5);
    EXPECT_TRUE(puerta().jugador_en_umbral) << "the leaf swung into him";
    stepSeconds(1);
    // The end of the closing animation would normally make the leaf solid. With the player inside,
    // that has to wait or he would be caught in the collider.
    EXPECT_TRUE(pasable()) << "the closing animation's end finds him in the doorway";
    stepSeconds(1);
    EXPECT_TRUE(pasable());

    mover("Jugador", {0.45f, 0, -3});
    // This one step must both notice that he left and turn the leaf solid, since the animation
    // ended long ago and will not do it again.
    step();
    EXPECT_FALSE(puerta().jugador_en_umbral);
    EXPECT_FALSE(pasable()) << "solid once he is out";
}

// A box on a kinematic body, not the player, far from the door.
const char* const caja = R"({"name": "Caja", "layer": "Elemento", "position": [3, 0, -3], "components": [
    {"type": "RigidBody", "isKinematic": true}, {"type": "BoxCollider", "center": [0, 0.5, 0], "size": [0.2, 1, 0.2]}]})";

// The box has a body and a collider as the player does, so the leaf touches it in the same way.
// What differs is that it is not the player.
TEST_F(Puertas, OnlyThePlayerInTheDoorwayKeepsItPassable) {
    cargar("Cerrada", false, caja);
    puerta().accion_general();
    stepSeconds(1.2);
    mover("Caja", {0.45f, 0, 2});
    puerta().accion_general();
    stepSeconds(0.5);
    EXPECT_FALSE(puerta().jugador_en_umbral) << "the leaf swung into the box";
    stepSeconds(1);
    EXPECT_FALSE(pasable()) << "solid at the end of the closing animation";
}

TEST_F(Puertas, SomethingElseLeavingTheDoorwayLeavesItPassableForThePlayer) {
    cargar("Cerrada", false, caja);
    puerta().accion_general();
    stepSeconds(1.2);
    // The two stand side by side in the 0.9 wide doorway: the player covers x 0 to 0.6 and the box
    // 0.65 to 0.85.
    mover("Jugador", {0.3f, 0, 2});
    mover("Caja", {0.75f, 0, 2});
    puerta().accion_general();
    stepSeconds(1.5);
    ASSERT_TRUE(puerta().jugador_en_umbral);
    ASSERT_TRUE(pasable());

    // The box leaves first. If any departure cleared the flag, the leaf would turn solid on the
    // player who is still there.
    mover("Caja", {3, 0, -3});
    step();
    EXPECT_TRUE(puerta().jugador_en_umbral);
    EXPECT_TRUE(pasable()) << "the player still stands in it";
    mover("Jugador", {0.45f, 0, -3});
    step();
    EXPECT_FALSE(pasable());
}

// He leaves while the door is open, so the exit clears the flag but must not do what it does for a
// closed door, which is to make the leaf solid.
TEST_F(Puertas, AnOpenDoorDoesNotTurnSolidWhenThePlayerLeavesIt) {
    cargar();
    puerta().accion_general();
    mover("Jugador", {0.45f, 0, 2});
    step(3);
    EXPECT_TRUE(puerta().jugador_en_umbral);
    mover("Jugador", {0.45f, 0, -3});
    step();
    EXPECT_FALSE(puerta().jugador_en_umbral);
    EXPECT_TRUE(pasable());
}

TEST_F(Puertas, ADoorMarkedToWakeTheEnemyWakesHimOnlyWhileIdle) {
    struct Caso {
        bool iniciar;
        bool ocupado;
        bool despierta;
    };
    // The cases are a marked door with an idle enemy, a marked door with a busy one, and an
    // unmarked door with an idle one. Only the first wakes him.
    for (const Caso& caso : {Caso{true, false, true}, Caso{true, true, false}, Caso{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "marked " << caso.iniciar << ", busy " << caso.ocupado);
        cargar("Cerrada", caso.iniciar);
        ASSERT_TRUE(enemigo()->en_espera) << "idle from his first run";
        // He is idle after loading, as just asserted, so the busy case is made by clearing the
        // flag by hand.
        if (caso.ocupado) enemigo()->en_espera = false;
        puerta().accion_general();
        EXPECT_TRUE(puerta().esta_abierta) << "the door opens either way";
        EXPECT_EQ(patrulla()->enabled(), caso.despierta);
        EXPECT_EQ(enemigo()->estado_actual == patrulla(), caso.despierta);
    }
}

TEST_F(Puertas, TheEnemyOpensAClosedDoorHeWalksIntoAndPauses) {
    cargar();
    Psicopata* p = enemigo();
    auto* agente = component<platform::NavigationAgent>("Psicopata");
    auto* cuerpo = component<platform::Animator>("Psicopata");
    cuerpo->setSpeed(1.2f);
    // His trigger is 0.8 deep, so from z 2.3 it reaches from 1.9 to 2.7 and overlaps the closed
    // leaf at z 2.
    mover("Psicopata", {0.45f, 0, 2.3f});
    step();
    EXPECT_TRUE(puerta().esta_abierta);
    EXPECT_TRUE(pasable());
    EXPECT_EQ(estadoAnimado(), 1);
    EXPECT_EQ(sonidos().size(), 1u) << "the door's own sound";
    EXPECT_TRUE(agente->isStopped());
    EXPECT_EQ(cuerpo->getInteger("Estado"), 1);
    // The pause raises his animation speed by half, 1.2 times 1.5 being 1.8. The value set
    // beforehand must come back when it ends.
    EXPECT_FLOAT_EQ(cuerpo->speed(), 1.8f);

    // Speed 2 m/s: a pause of 0.8 s.
    stepSeconds(0.7);
    EXPECT_TRUE(agente->isStopped());
    // The checks at 0.7 and 0.85 seconds enclose the end of the pause at 0.8.
    stepSeconds(0.15);
    EXPECT_FALSE(agente->isStopped());
    EXPECT_EQ(cuerpo->getInteger("Estado"), 0);
    EXPECT_FLOAT_EQ(cuerpo->speed(), 1.2f);
    EXPECT_TRUE(p->en_espera) << "a door pause sets no destination";
}

TEST_F(Puertas, TheEnemyLeavesAnOpenDoorAlone) {
    cargar("Abierta");
    // The open leaf runs from the hinge at z 2 back toward z 1.1 along x 0, so his trigger
    // overlaps it here.
    mover("Psicopata", {0, 0, 1.5f});  // on the open leaf
    step();
    EXPECT_TRUE(puerta().esta_abierta);
    EXPECT_TRUE(sonidos().empty());
    EXPECT_FALSE(component<platform::NavigationAgent>("Psicopata")->isStopped());
    // No resume may be waiting either, as a pause that was scheduled would still act on him later.
    EXPECT_FALSE(enemigo()->hasPendingCall("continuar_tras_puerta"));
}

TEST_F(Puertas, ADoorPauseEndingDuringAnAttackLeavesHimStill) {
    cargar();
    mover("Psicopata", {0.45f, 0, 2.3f});
    step();
    // The attack begins in the middle of the pause. One second outlasts the 0.8, so its end comes
    // while he is attacking and must neither set him walking nor return Estado to 0.
    enemigo()->atacando = true;
    stepSeconds(1);
    EXPECT_TRUE(component<platform::NavigationAgent>("Psicopata")->isStopped());
    EXPECT_EQ(component<platform::Animator>("Psicopata")->getInteger("Estado"), 1);
}
