// The demo door of the assets: "Estado" 1 swings its leaf open by 90 degrees
// about Y, 0 swings it shut and raises the event that makes the door solid.
#include <gmock/gmock.h>

#include "tests/platform/animation/AnimationFixture.h"

using namespace platform;
using animation_tests::AnimationFixture;
using animation_tests::EventReceiver;

class AnimatedDoor : public AnimationFixture {
protected:
    AnimatedDoor() {
        // The leaf sits off its parent's origin, at x 0.5, so a clip that also wrote the position
        // would show up.
        loadScene(R"({"objects": [{"name": "Puerta",
            "components": [{"type": "Animator", "controller": "animations/puerta.controller.json"},
                           {"type": "EventReceiver"}],
            "children": [{"name": "Hoja", "position": [0.5, 0, 0]}]}]})");
    }
};

TEST_F(AnimatedDoor, OpensAndClosesOnEstado) {
    Animator* door = animator("Puerta");
    EXPECT_TRUE(check().empty());
    step(10);
    EXPECT_EQ(door->currentState(), "Cerrada");
    EXPECT_NEAR(yaw("Hoja"), 0, 1e-3);

    door->setInteger("Estado", 1);
    // Halfway through a swing of one second the yaw is 45 of 90 degrees; the next 0.6 s reach 1.1
    // s, past the end.
    stepSeconds(0.5);
    EXPECT_EQ(door->currentState(), "Abrir");
    EXPECT_NEAR(yaw("Hoja"), 45, 0.5);
    stepSeconds(0.6);
    EXPECT_NEAR(yaw("Hoja"), 90, 1e-2);
    EXPECT_EQ(localPosition("Hoja"), vec3(0.5f, 0, 0)) << "only the rotation is animated";

    door->setInteger("Estado", 0);
    // At 0.9 s the door is still closing and must not be solid yet; 0.2 s more cross the end,
    // where the event fires.
    stepSeconds(0.9);
    EXPECT_EQ(door->currentState(), "Cerrar");
    EXPECT_EQ(component<EventReceiver>("Puerta")->doorEvents, 0);
    stepSeconds(0.2);
    EXPECT_NEAR(yaw("Hoja"), 0, 1e-2);
    EXPECT_EQ(component<EventReceiver>("Puerta")->doorEvents, 1);
    // Two idle seconds would reveal an event that repeats while the door rests shut.
    stepSeconds(2);
    EXPECT_EQ(component<EventReceiver>("Puerta")->doorEvents, 1);
}
