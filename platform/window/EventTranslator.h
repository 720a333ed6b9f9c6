#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <SDL2/SDL_events.h>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace platform {

// Turns the system's events into the engine's input: keys by lower-case name,
// the mouse and fingers as pointers, typed text, WASD as the movement stick and
// captured mouse motion as look. It holds no window: what the window itself
// must do (quit, capture, focus, full screen) comes back as Effects.
class EventTranslator {
public:
    struct Effects {
        bool quit = false;
        bool toggleFullscreen = false;
        bool resized = false;
        std::optional<bool> capture;   // capture (true) or release (false) the mouse
        std::optional<bool> focused;   // the window gained (true) or lost (false) the player
    };

    explicit EventTranslator(Input& input) : input_(input) {}

    // Window pixels; finger positions arrive as fractions of it.
    void setWindowSize(int width, int height);
    void setCaptured(bool captured) { captured_ = captured; }
    bool captured() const { return captured_; }
    // True when a click at this window pixel lands on the interface: such a
    // click does not capture the mouse. Without a test every click captures.
    void setInterfaceHitTest(std::function<bool(vec2)> test) { overInterface_ = std::move(test); }
    // Focused and not minimised.
    bool focused() const { return hasFocus_ && !minimised_; }

    Effects translate(const SDL_Event& event);

    // "e", "space", "escape", "left shift"...: SDL's key name in lower case.
    static std::string keyName(SDL_Keycode key);

private:
    void keyChanged(const std::string& name, bool down, Effects& fx);
    void updateMoveAxis();
    int fingerId(SDL_FingerID finger, bool allocate);
    void focusChanged(Effects& fx, bool wasFocused);

    Input& input_;
    int width_ = 1, height_ = 1;
    bool captured_ = false;
    bool hasFocus_ = true, minimised_ = false;
    bool w_ = false, a_ = false, s_ = false, d_ = false;
    bool mouseDown_ = false;
    std::function<bool(vec2)> overInterface_;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace platform
