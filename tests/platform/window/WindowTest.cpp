// A real window on a virtual display: its size, its events reaching the
// frame's input, focus listeners and closing. Skipped without a display.
#include <cstdlib>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/window/Window.h"
#include "platform/window/WindowModule.h"
#include "tests/platform/render/VirtualDisplay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace platform;

namespace {

// Runs an Engine with a real SDL window on a virtual display and drives it by pushing events into
// SDL's own queue. The engine takes them out in runFrame, so the effect of a push shows only after
// the next frame. Each display test builds and destroys its own engine, and is skipped when the
// display is not running. The headless test needs no display and checks that no Window is
// installed.
class OnDisplay : public testing::Test {
protected:
    void SetUp() override {
        if (!display_.running()) GTEST_SKIP() << "no display: " << display_.problem();
        // Has to be set before the engine is built, because SDL looks up DISPLAY when it connects.
        setenv("DISPLAY", display_.name().c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
        // The system's libraries (the GL driver, the bus) keep memory to the end.
        __lsan_disable();
#endif
        Log::setQuiet(true);
        EngineOptions options;
        options.headless = false;
        engine_ = std::make_unique<Engine>(options);
        installWindow(*engine_);
        window_ = engine_->subsystem<Window>();
    }
    void TearDown() override {
        // The engine goes while leak checking is still off, so what the system's libraries keep is
        // not reported. After a skip the pointer is null and this does nothing.
        engine_.reset();
#if defined(__SANITIZE_ADDRESS__)
        // The same condition as in SetUp, which skips before turning checks off: the two calls
        // must stay paired.
        if (display_.running()) __lsan_enable();
#endif
        Log::setQuiet(false);
    }
    static void push(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        // SDL copies the event into its queue, so a local one will do.
        SDL_PushEvent(&e);
    }

    // Declared first so that it is destroyed last, after the engine that draws on it.
    render_tests::VirtualDisplay display_;
    std::unique_ptr<Engine> engine_;
    // Borrowed from the engine; it dangles once the engine is reset.
    Window* window_ = nullptr;
};

TEST_F(OnDisplay, OpensAtItsSizeWithAContextAndFeedsTheFramesInput) {
    ASSERT_TRUE(window_ && window_->isOpen()) << (window_ ? window_->openError() : "no window");
    EXPECT_EQ(window_->size(), glm::ivec2(1280, 720));
    EXPECT_FALSE(engine_->quitRequested());
    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_e;
    SDL_PushEvent(&k);
    engine_->runFrame(0.02);
    EXPECT_TRUE(engine_->input().keyPressed("e"));
    // No key-up was sent: a press lasts one frame even while the key stays down.
    engine_->runFrame(0.02);
    EXPECT_FALSE(engine_->input().keyPressed("e"));
}

TEST_F(OnDisplay, FocusListenersHearEachChangeUntilTheirOwnerGoes) {
    ASSERT_TRUE(window_ && window_->isOpen());
    std::vector<bool> heard, heardForever;
    auto owner = std::make_shared<bool>(true);
    // This listener is called while its owner's flag is true; a null owner, as in the next call,
    // sets no end. Clearing the flag is enough, although the shared pointer itself lives on.
    window_->onFocusChanged(owner, [&](bool focused) { heard.push_back(focused); });
    window_->onFocusChanged(nullptr, [&](bool focused) { heardForever.push_back(focused); });
    push(SDL_WINDOWEVENT_FOCUS_LOST);
    engine_->runFrame(0.02);
    push(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine_->runFrame(0.02);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    *owner = false;
    // Minimising is heard as a loss of focus, but only by the listener without an owner.
    push(SDL_WINDOWEVENT_MINIMIZED);
    engine_->runFrame(0.02);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(heardForever, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(window_->focused());
}

TEST_F(OnDisplay, ClosingTheWindowAsksTheGameToQuit) {
    ASSERT_TRUE(window_ && window_->isOpen());
    // Closing only raises the quit request; the engine and its window live on until TearDown.
    push(SDL_WINDOWEVENT_CLOSE);
    engine_->runFrame(0.02);
    EXPECT_TRUE(engine_->quitRequested());
}

TEST(Headless, OpensNoWindow) {
    EngineOptions options;
    options.headless = true;
    Engine engine(options);
    // Installing on a headless engine is allowed and adds no Window, so callers must expect a null
    // subsystem.
    installWindow(engine);
    EXPECT_EQ(engine.subsystem<Window>(), nullptr);
    EXPECT_FALSE(engine.quitRequested());
}

}  // namespace
