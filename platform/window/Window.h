#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"
#include "platform/window/EventTranslator.h"

struct SDL_Window;

namespace platform {

struct WindowSettings {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Encerrado";
};

// The game's window: an SDL window with an OpenGL 3.3 core context, resizable,
// full screen on request (F11), presenting at the display's rate. Its events
// become the engine's input at the start of each frame; closing it asks the
// game to quit. Others watch its focus through onFocusChanged.
class Window : public Subsystem {
public:
    using FocusListener = std::function<void(bool focused)>;

    Window(Engine& engine, WindowSettings settings = {});
    ~Window() override;

    // False when no window or context could be made; openError() says why.
    bool isOpen() const { return context_ != nullptr; }
    const std::string& openError() const { return error_; }

    // Window pixels, which pointer events and the overlay use.
    glm::ivec2 size() const;
    // Pixels of the GL framebuffer (the same unless the system scales).
    glm::ivec2 drawableSize() const;

    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);

    bool mouseCaptured() const { return events_.captured(); }
    void setMouseCaptured(bool captured);
    // Lets the interface say which clicks are its own (they do not capture the mouse).
    void setInterfaceHitTest(std::function<bool(vec2)> test) { events_.setInterfaceHitTest(std::move(test)); }

    // Focused and not minimised. Listeners hear every change, with the new
    // state; a listener is dropped once its owner is gone.
    bool focused() const { return events_.focused(); }
    void onFocusChanged(const std::shared_ptr<bool>& ownerAlive, FocusListener listener);

    // True when the driver took the request to wait for the display.
    bool vsync() const { return vsync_; }
    // Presenting waits for the display (the default), or not at all, so that a
    // benchmark measures drawing rather than the display's rate.
    void setFramePacing(bool wait);

    void readInput() override;
    // Shows the finished frame; waits for the display.
    void frameEnded() override;

private:
    void apply(const EventTranslator::Effects& fx);
    void notifyFocus(bool focused);

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool pacing_ = true;
    double refreshPeriod_ = 1.0 / 60.0;
    std::chrono::steady_clock::time_point lastPresent_;
    EventTranslator events_;
    struct Listener {
        std::weak_ptr<bool> alive;
        bool owned;
        FocusListener call;
    };
    std::vector<Listener> listeners_;
};

}  // namespace platform
