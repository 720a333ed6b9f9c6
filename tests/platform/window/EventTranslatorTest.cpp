// The system's events as the engine's input: key names, WASD as the stick,
// the mouse captured for looking, fingers as pointers, focus and quitting.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/window/EventTranslator.h"

using namespace platform;

namespace {

// Sends hand-made SDL events through an EventTranslator and checks both places where the results
// go: the Input it was built with, and the Effects it returns to its caller, such as capture,
// focus or quit. The builders zero an SDL_Event and fill in only what a test needs, so no window
// or SDL queue takes part. Keys, look, typed text and pointer events are read after
// input.beginFrame, while the movement axis can be read at once. The optional effects must be
// tested for a value before they are dereferenced.
SDL_Event key(SDL_Keycode k, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// Zero for which means an ordinary mouse; SDL_TOUCH_MOUSEID marks the clicks that SDL makes up
// from touches.
SDL_Event click(int x, int y, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Position and relative motion are given apart, because a free mouse is followed by its position
// and a captured one by its offsets.
SDL_Event motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// SDL gives touch positions as fractions of the window, from 0 to 1, so the translator has to know
// the window's size to turn them into pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The two numbers are the new width and height in a size change; the other window events here
// leave them at zero.
SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

class Events : public testing::Test {
protected:
    // Must stay above the translator: members are built in order of declaration, and the
    // translator takes this one in its constructor.
    Input input;
    EventTranslator events{input};
    EventTranslator::Effects send(const SDL_Event& e) { return events.translate(e); }
};

TEST_F(Events, KeysAreNamedInLowerCaseAndRepeatsAreNotPresses) {
    struct Case {
        SDL_Keycode code;
        const char* name;
    };
    for (Case c : {Case{SDLK_e, "e"}, Case{SDLK_r, "r"}, Case{SDLK_c, "c"}, Case{SDLK_SPACE, "space"},
                   Case{SDLK_ESCAPE, "escape"}, Case{SDLK_w, "w"}, Case{SDLK_RETURN, "return"},
                   Case{SDLK_BACKSPACE, "backspace"}, Case{SDLK_LSHIFT, "left shift"}}) {
        EXPECT_EQ(EventTranslator::keyName(c.code), c.name);
        send(key(c.code, true));
        // Makes the events sent since the last call visible as this frame's input.
        input.beginFrame();
        EXPECT_TRUE(input.keyPressed(c.name)) << c.name;
        // The repeat keeps the key held without pressing it again; otherwise holding a key would
        // set off its action over and over.
        send(key(c.code, true, true));
        input.beginFrame();
        EXPECT_FALSE(input.keyPressed(c.name)) << c.name;
        EXPECT_TRUE(input.keyHeld(c.name)) << c.name;
        send(key(c.code, false));
        input.beginFrame();
        EXPECT_FALSE(input.keyHeld(c.name)) << c.name;
    }
}

TEST_F(Events, WasdIsTheMovementStick) {
    struct Case {
        std::vector<SDL_Keycode> held;
        vec2 axis;
    };
    // One over the square root of two: two keys at right angles would give (1, 1), of length 1.41,
    // so the axis is scaled back to length 1. Opposite keys cancel, which is why A, D and W
    // together give (0, 1).
    const float d = 0.70710678f;
    const std::vector<Case> cases = {{{SDLK_w}, {0, 1}},           {{SDLK_s}, {0, -1}},
                                     {{SDLK_a}, {-1, 0}},          {{SDLK_d}, {1, 0}},
                                     {{SDLK_w, SDLK_d}, {d, d}},   {{SDLK_s, SDLK_a}, {-d, -d}},
                                     {{SDLK_w, SDLK_s}, {0, 0}},   {{SDLK_a, SDLK_d, SDLK_w}, {0, 1}}};
    for (const Case& c : cases) {
        for (auto k : c.held) send(key(k, true));
        EXPECT_NEAR(input.moveAxis().x, c.axis.x, 1e-5);
        EXPECT_NEAR(input.moveAxis().y, c.axis.y, 1e-5);
        // Letting go of every key must give exactly zero, which also keeps one case from leaking
        // into the next.
        for (auto k : c.held) send(key(k, false));
        EXPECT_EQ(input.moveAxis(), vec2(0));
    }
    // Other keys leave a stick set by someone else (a script) alone.
    input.setMoveAxis({0.5f, 0.5f});
    send(key(SDLK_e, true));
    send(key(SDLK_e, false));
    EXPECT_EQ(input.moveAxis(), vec2(0.5f, 0.5f));
}

TEST_F(Events, AClickInTheViewCapturesTheMouseForLookingAndEscapeReleasesIt) {
    // The capturing click is itself still delivered as a pointer press, with id 0 for the mouse.
    auto fx = send(click(100, 50, true));
    ASSERT_TRUE(fx.capture);
    EXPECT_TRUE(*fx.capture);
    EXPECT_TRUE(events.captured());
    input.beginFrame();
    ASSERT_EQ(input.pointerEvents().size(), 1u);
    EXPECT_EQ(input.pointerEvents()[0].id, 0);
    EXPECT_EQ(input.pointerEvents()[0].position, vec2(100, 50));

    // Captured: motion looks, clicks press nothing.
    send(click(100, 50, false));
    // The offsets of one frame add up: (4, -2) + (1, 1) = (5, -1). The position does not change,
    // so the look can only come from the offsets.
    send(motion(100, 50, 4, -2));
    send(motion(100, 50, 1, 1));
    send(click(10, 10, true));
    input.beginFrame();
    EXPECT_EQ(input.lookDelta(), vec2(5, -1));
    ASSERT_EQ(input.pointerEvents().size(), 1u);  // the release of the capturing click
    EXPECT_EQ(input.pointerEvents()[0].phase, PointerEvent::Phase::Up);

    // Escape releases the mouse and is also passed on as a key press, so the game can react to it
    // too.
    fx = send(key(SDLK_ESCAPE, true));
    ASSERT_TRUE(fx.capture);
    EXPECT_FALSE(*fx.capture);
    EXPECT_FALSE(events.captured());
    input.beginFrame();
    EXPECT_TRUE(input.keyPressed("escape"));
    send(motion(20, 30, 9, 9));
    input.beginFrame();
    EXPECT_EQ(input.lookDelta(), vec2(0));
}

TEST_F(Events, AClickOnTheInterfaceIsAPressAndCapturesNothing) {
    // Everything left of x = 200 counts as interface: the click at 50 is a press, the one at 500
    // captures.
    events.setInterfaceHitTest([](vec2 at) { return at.x < 200; });
    auto fx = send(click(50, 50, true));
    EXPECT_FALSE(fx.capture);
    send(motion(60, 55, 10, 5));
    send(click(60, 55, false));
    input.beginFrame();
    // Down, move and up, in the order sent. A free mouse reports its motion as a pointer move and
    // leaves the look at zero.
    ASSERT_EQ(input.pointerEvents().size(), 3u);
    EXPECT_EQ(input.pointerEvents()[1].phase, PointerEvent::Phase::Move);
    EXPECT_EQ(input.pointerEvents()[1].position, vec2(60, 55));
    EXPECT_EQ(input.lookDelta(), vec2(0));
    fx = send(click(500, 50, true));
    ASSERT_TRUE(fx.capture);
    EXPECT_TRUE(*fx.capture);
}

TEST_F(Events, FingersArePointersFromOneInWindowPixels) {
    // Fractions are scaled by each side: (0.1, 0.2) becomes (100, 100) and (0.9, 0.9) becomes
    // (900, 450).
    events.setWindowSize(1000, 500);
    // SDL's finger ids are mapped to the lowest free number from 1, as 0 is the mouse: 77 gets 1
    // and 12 gets 2. Lifting 77 frees 1, which 99 then takes.
    send(finger(SDL_FINGERDOWN, 77, 0.1f, 0.2f));
    send(finger(SDL_FINGERDOWN, 12, 0.5f, 0.5f));
    send(finger(SDL_FINGERMOTION, 77, 0.2f, 0.2f));
    send(finger(SDL_FINGERUP, 77, 0.2f, 0.2f));
    send(finger(SDL_FINGERDOWN, 99, 0.9f, 0.9f));  // takes the freed id
    send(finger(SDL_FINGERMOTION, 5, 0.9f, 0.9f));  // never went down: ignored
    // SDL's mouse copy of a touch is not a second pointer.
    send(click(10, 10, true, SDL_TOUCH_MOUSEID));
    input.beginFrame();
    const auto& p = input.pointerEvents();
    // Seven events were sent, but the unknown finger and the mouse copy add nothing.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].id, 1);
    EXPECT_EQ(p[0].position, vec2(100, 100));
    EXPECT_EQ(p[1].id, 2);
    EXPECT_EQ(p[2].phase, PointerEvent::Phase::Move);
    EXPECT_EQ(p[3].phase, PointerEvent::Phase::Up);
    EXPECT_EQ(p[3].id, 1);
    EXPECT_EQ(p[4].id, 1);
    EXPECT_EQ(p[4].position, vec2(900, 450));
    // The mouse copy of a touch must not capture the mouse either.
    EXPECT_FALSE(events.captured());
}

TEST_F(Events, FocusLostOrMinimisedAndBackAreEachOneChange) {
    send(click(500, 50, true));
    ASSERT_TRUE(events.captured());
    // Minimising alone already counts as losing focus, so the focus-lost event that follows
    // reports no change.
    auto fx = send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    ASSERT_TRUE(fx.focused);
    EXPECT_FALSE(*fx.focused);
    ASSERT_TRUE(fx.capture);  // a hidden game lets the mouse go
    EXPECT_FALSE(events.captured());
    fx = send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(fx.focused);  // already away
    // Two things took the focus away, and restoring the window undoes only one of them; the change
    // is reported once focus is gained as well.
    fx = send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(fx.focused);  // still without focus
    fx = send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    ASSERT_TRUE(fx.focused);
    EXPECT_TRUE(*fx.focused);
    EXPECT_TRUE(events.focused());
}

TEST_F(Events, ClosingQuitsAndTextAndFullScreenPassThrough) {
    EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_CLOSE)).quit);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(send(quit).quit);
    EXPECT_TRUE(send(key(SDLK_F11, true)).toggleFullscreen);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL's text field is a fixed array, so snprintf bounds the copy and ends it with a zero.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ñandú");
    send(text);
    input.beginFrame();
    EXPECT_EQ(input.textTyped(), "ñandú");
    EXPECT_TRUE(send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600)).resized);
}

}  // namespace
