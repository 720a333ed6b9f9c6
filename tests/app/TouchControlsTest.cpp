// The on-screen stick and look pad worked by fingers (or the mouse).
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/physics/LookPad.h"
#include "platform/physics/MovementJoystick.h"
#include "platform/ui/UiRect.h"
#include "tests/support/EngineFixture.h"

using platform::PointerEvent;
using platform::vec2;

// Builds a small scene with the player's stick and look pad and feeds it finger events, so that
// the path from a touch on the screen to the player's components is tested whole.
class TouchControls : public testing_support::EngineFixture {
protected:
    TouchControls() {
        encerrado::setupGame(engine(), platform::CommandLine{});
        // A 1280x720 canvas; the stick's area is 200 px wide, centred at (200, 500).
        loadScene(R"({"objects": [
          {"name": "Jugador", "components": [{"type": "MovementJoystick"}, {"type": "LookPad"}]},
          {"name": "HUD", "components": [{"type": "Canvas"}, {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}],
           "children": [
            {"name": "Palanca", "components": [
               {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 500], "size": [200, 200]},
               {"type": "Image"}, {"type": "StickArea", "joystick": "/Jugador", "knob": "Perilla"}],
             "children": [{"name": "Perilla", "components": [{"type": "UiRect", "size": [60, 60]}, {"type": "Image", "takesPresses": false}]}]},
            {"name": "Mirada", "components": [
               {"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0, 0.5], "size": [0, 0]},
               {"type": "Image", "color": [0, 0, 0, 0]}, {"type": "LookArea", "lookPad": "/Jugador"}]}]}
        ]})");
        // Runs one frame on the loaded scene before the first finger comes down.
        step();
    }
    // Only queues the event; it has no effect until the next step(). Events queued together are
    // handled in that same frame.
    void pointer(int id, PointerEvent::Phase phase, vec2 at) { engine().input().queuePointer({id, phase, at}); }
};

TEST_F(TouchControls, AFingerOnTheStickMovesThePlayerAndLettingGoStops) {
    auto* stick = component<platform::MovementJoystick>("Jugador");
    // Lands on the exact centre of the stick's area, so the later offset is the same whether
    // measured from the centre or from the touch.
    pointer(1, PointerEvent::Phase::Down, {200, 500});
    pointer(1, PointerEvent::Phase::Move, {250, 400});  // right and up on the screen: right and forward
    step();
    // (50, -100) px over a half width of 100: (0.5, 1) forward, cut to length 1.
    EXPECT_NEAR(stick->value().x, 0.5f / std::sqrt(1.25f), 1e-4f);
    // The screen's y grows downward, so -100 px becomes +1 forward. The length of (0.5, 1) is
    // about 1.118, which leaves about (0.447, 0.894).
    EXPECT_NEAR(stick->value().y, 1.0f / std::sqrt(1.25f), 1e-4f);
    EXPECT_TRUE(stick->enMovmiento);
    EXPECT_NE(component<platform::ui::UiRect>("Perilla")->anchoredPosition, vec2(0)) << "the knob follows";
    pointer(1, PointerEvent::Phase::Up, {250, 400});
    step();
    // Letting go brings the value back to zero even though the finger was lifted away from the
    // centre.
    EXPECT_EQ(stick->value(), vec2(0));
    EXPECT_FALSE(stick->enMovmiento);
}

// Each finger keeps its own id, and each must stay with the area it came down on while the other
// moves.
TEST_F(TouchControls, TwoFingersWorkTheStickAndTheLookPadAtOnce) {
    auto* stick = component<platform::MovementJoystick>("Jugador");
    auto* pad = component<platform::LookPad>("Jugador");
    pointer(1, PointerEvent::Phase::Down, {200, 500});
    // The look area covers the right half, from x = 640, and the stick's area ends at x = 300, so
    // the two touches fall on different widgets.
    pointer(2, PointerEvent::Phase::Down, {900, 300});
    step();
    pointer(1, PointerEvent::Phase::Move, {200, 450});
    pointer(2, PointerEvent::Phase::Move, {930, 290});
    step();
    // 50 px up over a half width of 100 gives about 0.5, above the bound of 0.4.
    EXPECT_GT(stick->value().y, 0.4f);
    // The pad reports plain pixels, (930 - 900, 290 - 300), and does not turn y round as the stick
    // does. The first finger's move of 50 px adds nothing to it.
    EXPECT_EQ(pad->takeDelta(), vec2(30, -10));
}
