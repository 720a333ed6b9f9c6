// The first-person kit: walking, walls, steps, crouching, the joystick and
// look pad, and both components switched off.
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/FirstPersonLook.h"
#include "platform/physics/LookPad.h"
#include "platform/physics/MovementJoystick.h"
#include "tests/platform/physics/PhysicsFixture.h"

using platform::FirstPersonController;
using platform::FirstPersonLook;
using platform::vec2;
using platform::vec3;

namespace physics_tests {
namespace {

// The player stands on a floor whose top is y = 0, facing +z; the capsule
// (1.8 m, radius 0.3) is centred on the player's origin.
std::string withPlayer(const std::string& more = "", const std::string& extraObjects = "") {
    // The first argument goes inside the FirstPersonController's braces and the second after the
    // player in the object array, so a non-empty value has to start with a comma. The player
    // starts at 0.92, 2 cm above its resting height of 0.9.
    return R"({"objects": [
      {"name": "Piso", "layer": "Estatico", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [40, 1, 40]}]},
      {"name": "Jugador", "tag": "Jugador", "layer": "Jugador", "position": [0, 0.92, 0],
       "components": [{"type": "CapsuleCollider"}, {"type": "FirstPersonController", "walkingSpeed": 3, "view": "Camara")" + more +
           R"(}, {"type": "FirstPersonLook"}],
       "children": [{"name": "Camara", "position": [0, 0.7, 0]}]})" +
           extraObjects + R"(
    ]})";
}

// Gives the tests short access to the player's components and position, looked up by name at each
// call, so a scene from withPlayer must be loaded first. Input is set on the engine and takes
// effect in the steps that follow.
class FirstPerson : public PhysicsFixture {
protected:
    FirstPersonController& controller() { return *component<FirstPersonController>("Jugador"); }
    FirstPersonLook& look() { return *component<FirstPersonLook>("Jugador"); }
    vec3 player() { return find("Jugador")->transform().position(); }
    // The axis is x for sideways and y for forward. It is cleared after the last step, so later
    // steps do not go on walking, but no step has yet seen the zero; tests that check enMovimiento
    // therefore set the axis themselves.
    void walk(vec2 axis, double seconds) {
        engine().input().setMoveAxis(axis);
        stepSeconds(seconds);
        engine().input().setMoveAxis(vec2(0));
    }
};

TEST_F(FirstPerson, StandsOnTheFloorAndWalksWhereItFaces) {
    loadScene(withPlayer());
    stepSeconds(0.5);
    EXPECT_TRUE(controller().grounded());
    // Half of the 1.8 m capsule, as the origin is at its centre and the floor's top is y = 0.
    EXPECT_NEAR(player().y, 0.9f, 0.02f);
    EXPECT_FALSE(controller().enMovimiento);
    engine().input().setMoveAxis(vec2(0, 1));
    stepSeconds(1);
    EXPECT_TRUE(controller().enMovimiento);
    // One second at the walkingSpeed of 3; the tolerance leaves room for step timing.
    EXPECT_NEAR(player().z, 3, 0.1f);
    EXPECT_NEAR(player().x, 0, 1e-3);
    EXPECT_NEAR(player().y, 0.9f, 0.02f);
    // Turned a quarter to the right, forward is +x.
    find("Jugador")->transform().setEulerAngles(vec3(0, 90, 0));
    // The move axis is still (0, 1) from before, so the same forward input now carries the player
    // along +x.
    stepSeconds(1);
    EXPECT_NEAR(player().x, 3, 0.1f);
    engine().input().setMoveAxis(vec2(0));
    // The flag is updated by a step, not by setting the axis, so time has to pass before it can
    // drop.
    step(2);
    EXPECT_FALSE(controller().enMovimiento);
}

TEST_F(FirstPerson, StopsAtAWallAndSlidesAlongIt) {
    const std::string wall =
        R"(, {"name": "Muro", "layer": "Estatico", "position": [0, 1.5, 3], "components": [{"type": "BoxCollider", "size": [40, 3, 0.2]}]})";
    loadScene(withPlayer("", wall));
    walk(vec2(0, 1), 3);
    // The wall's face is at z = 2.9; the capsule's radius keeps it 0.3 away.
    EXPECT_NEAR(player().z, 2.6f, 0.02f);
    // A one-sided check on top of the tolerance: the capsule may stop short of the wall but must
    // not sink into it.
    EXPECT_LE(player().z, 2.6f);
    // walk() cleared the axis on return, so the push has to be set again to test the flag while
    // pressing.
    engine().input().setMoveAxis(vec2(0, 1));
    step(3);
    EXPECT_FALSE(controller().enMovimiento) << "pressing against the wall is not moving";
    // At an angle it slides along the wall at the sideways part of its speed.
    const float x = player().x;
    // Normalized, so the full speed stays 3 and its sideways part is 3 × 0.7071, about 2.12 m in
    // one second.
    walk(glm::normalize(vec2(1, 1)), 1);
    EXPECT_NEAR(player().x - x, 3 * 0.7071f, 0.15f);
    EXPECT_NEAR(player().z, 2.6f, 0.02f);
    EXPECT_NEAR(player().y, 0.9f, 0.02f);
}

TEST_F(FirstPerson, ClimbsStepsButNotLedges) {
    // Four steps of 0.2 m, 0.4 m deep, from z = 1.2; the last one a landing.
    std::string stairs;
    for (int i = 1; i <= 4; ++i) {
        const float depth = i < 4 ? 0.4f : 4;
        // Each box stands on the floor: its height is 0.2 × i and its centre half of that. The
        // front face is at 0.8 + 0.4 × i, so the second step has its top at 0.4 and starts at z =
        // 1.6. The fourth starts at 2.4 and runs on to 6.4.
        stairs += R"(, {"name": "Escalon )" + std::to_string(i) + R"(", "tag": "Escalera", "layer": "Estatico", "position": [0, )" +
                  std::to_string(0.1 * i) + ", " + std::to_string(0.8 + 0.4 * i + depth / 2) +
                  R"(], "components": [{"type": "BoxCollider", "size": [2, )" + std::to_string(0.2 * i) + ", " +
                  std::to_string(depth) + "]}]}";
    }
    stairs += R"(, {"name": "Repisa", "layer": "Estatico", "position": [5, 0.3, 2], "components": [{"type": "BoxCollider", "size": [2, 0.6, 2]}]})";
    loadScene(withPlayer("", stairs));
    walk(vec2(0, 1), 1.5);
    // 1.5 s at 3 m/s is 4.5 m, so the climb must cost hardly any forward speed.
    EXPECT_NEAR(player().z, 4.5f, 0.3f);
    EXPECT_NEAR(player().y, 0.9f + 0.8f, 0.03f) << "on the landing";
    // A ledge of 0.6 m is more than the 0.3 m step offset.
    find("Jugador")->transform().setPosition(vec3(5, 0.92f, -1));
    walk(vec2(0, 1), 1.5);
    // The ledge's face is at z = 2 - 1 = 1, and the capsule stops one radius before it.
    // Unhindered, the walk would have ended at 3.5.
    EXPECT_NEAR(player().z, 1 - 0.3f, 0.03f);
    EXPECT_NEAR(player().y, 0.9f, 0.03f);
}

TEST_F(FirstPerson, CrouchedUnderALowCeilingStaysCrouched) {
    // A ceiling 1.3 m high over z from 2 to 6.
    const std::string ceiling =
        R"(, {"name": "Techo", "layer": "Techo", "position": [0, 1.55, 4], "components": [{"type": "BoxCollider", "size": [4, 0.5, 4]}]})";
    loadScene(withPlayer("", ceiling));
    step(2);
    auto* capsule = component<platform::CapsuleCollider>("Jugador");
    ASSERT_NE(capsule, nullptr);
    // The ceiling's underside is at 1.55 - 0.25 = 1.3, below the 1.8 m of a standing player, and
    // its edge is at z = 2.
    walk(vec2(0, 1), 2);
    EXPECT_NEAR(player().z, 2 - 0.3f, 0.03f) << "standing, the head meets the ceiling's edge";

    EXPECT_TRUE(controller().canStand());
    controller().setCrouching(true);
    // Read without a step in between: the capsule's height and the view change within setCrouching
    // itself.
    EXPECT_NEAR(capsule->worldHeight(), 1.0f, 1e-4);
    EXPECT_NEAR(find("Camara")->transform().localPosition().y, 0.7f - 0.8f, 1e-4) << "the view goes down";
    walk(vec2(0, 1), 1);
    // From 1.7 another 3 m leads to 4.7, under the middle of the ceiling, where the next checks
    // need the player to be.
    EXPECT_NEAR(player().z, 4.7f, 0.1f) << "crouched it passes under";
    // The origin stays at 0.9 while the capsule shrinks to 1 m, so the height is taken off at the
    // top and the capsule's bottom does not lift.
    EXPECT_NEAR(player().y, 0.9f, 0.02f) << "the feet stay on the floor";
    EXPECT_FALSE(controller().canStand());
    // The crouch control: no room to stand, so it stays crouched.
    controller().setCrouching(!controller().canStand());
    EXPECT_TRUE(controller().crouching());
    EXPECT_NEAR(capsule->worldHeight(), 1.0f, 1e-4);

    walk(vec2(0, 1), 1);
    // The ceiling ends at z = 6 and the radius is 0.3, so beyond 6.3 nothing is overhead and
    // standing up must be possible again.
    EXPECT_GT(player().z, 6.5f);
    EXPECT_TRUE(controller().canStand());
    controller().setCrouching(false);
    EXPECT_NEAR(capsule->worldHeight(), 1.8f, 1e-4);
    EXPECT_NEAR(find("Camara")->transform().localPosition().y, 0.7f, 1e-4);
}

// With both components off, script code owns the transform: neither gravity, the floor nor input
// may alter it. The comparisons in the first part are exact, since even a tiny correction would
// mean something still writes to it.
TEST_F(FirstPerson, BothSwitchedOffKeepDirectMovesAndIgnoreInput) {
    loadScene(withPlayer());
    step(5);
    controller().setEnabled(false);
    look().setEnabled(false);
    EXPECT_FALSE(controller().enMovimiento);
    auto& t = find("Jugador")->transform();
    const platform::quat facing = t.rotation();
    const platform::quat pitch = find("Camara")->transform().localRotation();

    // A teleport into the air stays where it was put.
    t.setPosition(vec3(5, 3, 5));
    engine().input().setMoveAxis(vec2(1, 1));
    for (int i = 0; i < 25; ++i) {
        engine().input().addLookDelta(vec2(40, 25));
        step(1);
    }
    EXPECT_EQ(t.position(), vec3(5, 3, 5));
    EXPECT_EQ(t.rotation(), facing);
    EXPECT_EQ(find("Camara")->transform().localRotation(), pitch);
    EXPECT_FALSE(controller().enMovimiento);

    // A scripted fall of 9 m/s goes exactly as scripted, through the floor even.
    for (int i = 0; i < 25; ++i) {
        // 9 m/s times the 0.02 s step is 0.18 m, and 25 steps make 4.5 m, ending at y = -1.5,
        // below the floor.
        t.translate(vec3(0, -9 * 0.02f, 0));
        step(1);
    }
    EXPECT_NEAR(t.position().y, 3 - 4.5f, 1e-4);
    EXPECT_NEAR(t.position().x, 5, 1e-5);

    // Back on, from where it is: onto the floor, then walking.
    engine().input().setMoveAxis(vec2(0));
    // Back above the floor before switching on, as the scripted fall left the player underneath
    // it.
    t.setPosition(vec3(5, 2, 5));
    controller().setEnabled(true);
    look().setEnabled(true);
    stepSeconds(1.5);
    EXPECT_NEAR(t.position().y, 0.9f, 0.02f);
    walk(vec2(0, 1), 0.5);
    // Half a second adds 1.5 m to z = 5. This also shows that the look input given while switched
    // off was dropped: its 1000 units would have turned the player by 100 degrees.
    EXPECT_NEAR(t.position().z, 6.5f, 0.1f);
}

TEST_F(FirstPerson, LookTurnsBodyAndCameraAndAdoptsANewOrientation) {
    loadScene(withPlayer());
    step(2);
    engine().input().addLookDelta(vec2(100, 0));  // 10 degrees right
    step(1);
    EXPECT_NEAR(look().yaw(), 10, 1e-3);
    engine().input().addLookDelta(vec2(0, 300));  // 30 degrees down
    step(1);
    EXPECT_NEAR(look().pitch(), 30, 1e-3);
    // Looking 30 degrees down, the forward vector's y is -sin(30°) = -0.5.
    EXPECT_LT(find("Camara")->transform().forward().y, -0.49f);
    engine().input().addLookDelta(vec2(0, 1000));
    step(1);
    // Another 1000 units would add 100 degrees to the 30, so the result shows the clamp and not
    // the sum.
    EXPECT_NEAR(look().pitch(), 85, 1e-3) << "held at the limit";

    // Switched off, the body is turned by something else; back on, the look
    // goes on from there.
    look().setEnabled(false);
    find("Jugador")->transform().setEulerAngles(vec3(0, 200, 0));
    find("Camara")->transform().setLocalEulerAngles(vec3(-20, 0, 0));
    step(1);
    look().setEnabled(true);
    engine().input().addLookDelta(vec2(10, 10));
    step(1);
    // At 0.1 degrees per unit, the 10 units add 1 degree to the 200 and to the -20 set from
    // outside. Angles remembered from before the switch-off would give 11 and 85 instead.
    EXPECT_NEAR(look().yaw(), 201, 1e-3);
    EXPECT_NEAR(look().pitch(), -19, 1e-3);
}

TEST_F(FirstPerson, JoystickAndLookPadTakeDragsOverScriptedInput) {
    const std::string pads = R"(, {"name": "Controles", "components": [{"type": "MovementJoystick"}, {"type": "LookPad"}]})";
    loadScene(withPlayer("", pads));
    step(2);
    auto* stick = component<platform::MovementJoystick>("Controles");
    auto* pad = component<platform::LookPad>("Controles");
    stick->setStick(vec2(0, 2));
    EXPECT_EQ(stick->value(), vec2(0, 1)) << "no longer than 1";
    EXPECT_TRUE(stick->enMovmiento);
    // Points sideways while the stick points forward, so the axis along which the player moves
    // tells which source won.
    engine().input().setMoveAxis(vec2(-1, 0));
    stepSeconds(1);
    EXPECT_NEAR(player().z, 3, 0.1f) << "the drag, not the input";
    EXPECT_NEAR(player().x, 0, 1e-3);
    stick->releaseStick();
    stepSeconds(1);
    EXPECT_NEAR(player().x, -3, 0.1f) << "released, the input";
    // The flag reports movement from the scripted input too, not just from a held stick.
    EXPECT_TRUE(stick->enMovmiento);
    engine().input().setMoveAxis(vec2(0));
    step(1);
    EXPECT_FALSE(stick->enMovmiento);

    pad->addDrag(vec2(50, 0));
    engine().input().addLookDelta(vec2(-300, 0));
    step(1);
    // The 50 units of drag make 5 degrees. The -300 of the same step must be thrown away, not kept
    // for later: the next -30 alone leads to 5 - 3 = 2.
    EXPECT_NEAR(look().yaw(), 5, 1e-3) << "the drag, not the mouse";
    engine().input().addLookDelta(vec2(-30, 0));
    step(1);
    EXPECT_NEAR(look().yaw(), 2, 1e-3);
    // A hidden joystick moves nothing.
    find("Controles")->setActive(false);
    // Set after hiding, so an inactive joystick must not pass on a value it is given meanwhile.
    stick->setStick(vec2(0, 1));
    const vec3 at = player();
    stepSeconds(0.5);
    EXPECT_NEAR(glm::length(player() - at), 0, 1e-3);
}

TEST_F(FirstPerson, CapsuleCountsForTriggersAndCasts) {
    const std::string zone = R"(, {"name": "Zona", "layer": "Disparador", "position": [0, 1.1, 3],
        "components": [{"type": "BoxCollider", "size": [2, 2, 1], "isTrigger": true}, {"type": "PhysicsProbe", "label": "zona"}]})";
    loadScene(withPlayer("", zone));
    // The zone spans z from 2.5 to 3.5, so a walk of about 6 m goes in and fully out again, giving
    // both an enter and an exit.
    walk(vec2(0, 1), 2);
    const auto entries = calls("zona");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), "zona.enter(Jugador)");
    EXPECT_EQ(entries.back(), "zona.exit(Jugador)");
    platform::RaycastHit hit;
    // Cast from 5 m ahead back to the player's centre, so the line starts outside the capsule;
    // started inside, it would skip it.
    ASSERT_TRUE(world().linecast(player() + vec3(0, 0, 5), player(), mask({"Jugador"}), hit));
    EXPECT_EQ(hit.object->name(), "Jugador");
    // The line meets the capsule's side one radius before its centre, at 4.7.
    EXPECT_NEAR(hit.distance, 5 - 0.3f, 0.01f);
}

}  // namespace
}  // namespace physics_tests
