/*
 * Translates one SDL event at a time into queued engine input, and returns what the window has to
 * do about it. translate() dispatches on the event type; the helpers keep the state that spans
 * events: which movement keys are held, whether the mouse is down or captured, which finger has
 * which id, and whether the window has focus. Capture and focus are changed here first and then
 * reported in Effects, so the caller only has to carry them out.
 */
#include "platform/window/EventTranslator.h"

#include <cctype>

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_touch.h>

namespace platform {

void EventTranslator::setWindowSize(int width, int height) {
    // Kept at 1 or more, so finger fractions are never scaled by a zero or negative size.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

std::string EventTranslator::keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
    // in a non-ASCII key name.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void EventTranslator::updateMoveAxis() {
    // Opposite keys cancel out: w and s together give 0.
    vec2 axis{static_cast<float>(d_) - static_cast<float>(a_), static_cast<float>(w_) - static_cast<float>(s_)};
    // A stick cannot leave the unit circle: diagonals are as fast as straight moves.
    if (glm::length(axis) > 1.0f) axis = glm::normalize(axis);
    input_.setMoveAxis(axis);
}

void EventTranslator::keyChanged(const std::string& name, bool down, Effects& fx) {
    if (down) input_.queueKeyDown(name);
    else input_.queueKeyUp(name);
    bool* held = name == "w" ? &w_ : name == "a" ? &a_ : name == "s" ? &s_ : name == "d" ? &d_ : nullptr;
    // The axis is sent again only when a movement key really changes state.
    if (held && *held != down) {
        *held = down;
        updateMoveAxis();
    }
    // The key press has already been queued above, so the game sees the escape that frees the
    // mouse as well.
    if (down && name == "escape" && captured_) {
        captured_ = false;
        fx.capture = false;
    }
    if (down && name == "f11") fx.toggleFullscreen = true;
}

int EventTranslator::fingerId(SDL_FingerID finger, bool allocate) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest free id from 1, so that ids stay small while fingers come and go.
    int id = 1;
    // The break skips the loop's ++id, so id stops on the free one: with 1 and 3 in use, 2 is
    // returned. Id 0 belongs to the mouse.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [f, used] : fingers_) taken = taken || used == id;
        if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
}

void EventTranslator::focusChanged(Effects& fx, bool wasFocused) {
    // Focus and minimising count as one state, so losing focus and then being minimised is
    // reported once.
    if (focused() == wasFocused) return;
    fx.focused = focused();
    // Coming back does not capture the mouse again; that takes a new click or setCaptured().
    if (!focused() && captured_) {
        captured_ = false;
        fx.capture = false;
    }
}

EventTranslator::Effects EventTranslator::translate(const SDL_Event& e) {
    Effects fx;
    switch (e.type) {
        case SDL_QUIT: fx.quit = true; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats are not new presses; held keys stay held.
            if (e.key.repeat) break;
            keyChanged(keyName(e.key.keysym.sym), e.type == SDL_KEYDOWN, fx);
            break;
        case SDL_TEXTINPUT: input_.queueText(e.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches reach us as fingers; SDL's copies of them as mouse clicks are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const vec2 at{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // A captured mouse has no cursor: its clicks press nothing on screen.
                if (captured_) break;
                // Remembers that a Down was queued, so that an Up is queued only as its partner.
                mouseDown_ = true;
                input_.queuePointer({0, PointerEvent::Phase::Down, at});
                // The Down goes out even when this click captures the mouse. Its release still
                // sends the Up, because that branch looks at mouseDown_ and not at captured_.
                if (!overInterface_ || !overInterface_(at)) {
                    captured_ = true;
                    fx.capture = true;
                }
            } else if (mouseDown_) {
                mouseDown_ = false;
                input_.queuePointer({0, PointerEvent::Phase::Up, at});
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // A captured mouse reports relative motion as look; otherwise motion matters only as a
            // drag with the button held.
            if (captured_) {
                input_.addLookDelta({static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
            } else if (mouseDown_) {
                input_.queuePointer(
                    {0, PointerEvent::Phase::Move, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a touch going down gets a new id; motion or release of an unknown finger yields
            // -1 and is ignored.
            const int id = fingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            // A fraction of 0.5 in a window 1280 wide becomes pixel 640.
            const vec2 at{e.tfinger.x * static_cast<float>(width_), e.tfinger.y * static_cast<float>(height_)};
            const auto phase = e.type == SDL_FINGERDOWN   ? PointerEvent::Phase::Down
                               : e.type == SDL_FINGERUP ? PointerEvent::Phase::Up
                                                        : PointerEvent::Phase::Move;
            input_.queuePointer({id, phase, at});
            // Forgotten only after the Up is queued with its id, which the next finger may then
            // reuse.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_WINDOWEVENT: {
            // Read before the switch changes the flags, so focusChanged() can tell whether the
            // combined state moved.
            const bool was = focused();
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: fx.quit = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
                case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    setWindowSize(e.window.data1, e.window.data2);
                    fx.resized = true;
                    break;
                default: break;
            }
            focusChanged(fx, was);
            break;
        }
        default: break;
    }
    return fx;
}

}  // namespace platform
