/*
 * Owns the SDL window and its GL context, feeds their events to the engine and paces the frames.
 * readInput() drains the event queue through the translator, and apply() carries out the effects
 * each event returns; frameEnded() then presents the picture and may sleep. When opening fails,
 * the constructor undoes what it had set up and leaves a message, and the object stays usable:
 * sizes fall back to the settings, and the other calls skip their SDL work.
 */
#include "platform/window/Window.h"

#include <thread>

#include <SDL2/SDL.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

Window::Window(Engine& engine, WindowSettings settings)
    : Subsystem(engine), settings_(std::move(settings)), events_(engine.input()) {
    if (engine.options().headless) {
        error_ = "a headless run opens no window";
        return;
    }
    // Fingers arrive as fingers only, and the mouse as the mouse only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display could be opened: ") + SDL_GetError();
        return;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the 3D view draws into its own buffers
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(settings_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings_.width, settings_.height, flags);
    if (!window_) {
        error_ = std::string("the window could not be made: ") + SDL_GetError();
        // Each failure path undoes the steps before it, so a non-null window_ means that the video
        // subsystem is still ours to quit.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // SDL returns 0 when it accepts the interval. A refusal is no error, since frameEnded() can
    // keep the pace itself.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    SDL_DisplayMode mode;
    // An unknown refresh rate, reported as 0, leaves the default period of 1/60 second.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
        refreshPeriod_ = 1.0 / mode.refresh_rate;
    const glm::ivec2 s = size();
    events_.setWindowSize(s.x, s.y);
    if (settings_.fullscreen) setFullscreen(true);
    lastPresent_ = std::chrono::steady_clock::now();
}

Window::~Window() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

glm::ivec2 Window::size() const {
    if (!window_) return {settings_.width, settings_.height};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::drawableSize() const {
    if (!window_) return {settings_.width, settings_.height};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void Window::setFullscreen(bool on) {
    if (!window_) return;
    // The flag follows the real state: after a failed switch it keeps its old value, so the next
    // toggle tries the same change again.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
    else Log::warning(std::string("full screen could not be switched: ") + SDL_GetError());
}

void Window::setMouseCaptured(bool captured) {
    // This call does not come from an event, so the translator must be told too, or it would go on
    // treating motion and clicks by the old mode.
    events_.setCaptured(captured);
    if (window_) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void Window::setFramePacing(bool wait) {
    pacing_ = wait;
    // Accepting interval 0 also returns success, hence the "&& wait": vsync_ is true only when
    // waiting was asked for and granted.
    if (context_) vsync_ = SDL_GL_SetSwapInterval(wait ? 1 : 0) == 0 && wait;
}

void Window::onFocusChanged(const std::shared_ptr<bool>& ownerAlive, FocusListener listener) {
    // Whether there was an owner is noted separately, because an empty weak pointer looks just
    // like an expired one. A null owner makes a listener that is never dropped.
    listeners_.push_back({ownerAlive, ownerAlive != nullptr, std::move(listener)});
}

void Window::notifyFocus(bool focused) {
    // A listener may add listeners: call a copy.
    auto listeners = listeners_;
    for (auto& l : listeners) {
        if (l.owned) {
            auto alive = l.alive.lock();
            // Tested right before each call, so an owner that goes away during an earlier
            // listener's call is skipped. A flag set to false counts as gone too.
            if (!alive || !*alive) continue;
        }
        l.call(focused);
    }
    // Works on the member list and not the copy, so listeners added during the calls are kept.
    std::erase_if(listeners_, [](const Listener& l) {
        if (!l.owned) return false;
        auto alive = l.alive.lock();
        return !alive || !*alive;
    });
}

void Window::apply(const EventTranslator::Effects& fx) {
    if (fx.quit) engine().requestQuit();
    if (fx.toggleFullscreen) setFullscreen(!fullscreen_);
    // Only SDL is switched here, as the translator has already updated its own captured state.
    if (fx.capture && window_) SDL_SetRelativeMouseMode(*fx.capture ? SDL_TRUE : SDL_FALSE);
    if (fx.focused) notifyFocus(*fx.focused);
}

void Window::readInput() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) apply(events_.translate(e));
}

void Window::frameEnded() {
    if (!window_) return;
    SDL_GL_SwapWindow(window_);
    // Where the driver does not wait for the display (no vsync, a hidden or
    // minimised window), wait here so that the loop keeps the display's rate.
    const auto now = std::chrono::steady_clock::now();
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(refreshPeriod_));
    // At 60 Hz the period is 16.7 ms and the threshold 12.5 ms: a swap back after 5 ms sleeps
    // until 16.7, one back after 16 ms goes straight on. The margin keeps a driver that does wait
    // from being delayed twice.
    if (pacing_ && now - lastPresent_ < period * 3 / 4) std::this_thread::sleep_until(lastPresent_ + period);
    // Read again after the sleep, so a late frame does not make later ones hurry to catch up.
    lastPresent_ = std::chrono::steady_clock::now();
}

}  // namespace platform
