#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// One pointer's event: a mouse button or a finger on the screen. Positions
// are window pixels, origin at the top left.
struct PointerEvent {
    enum class Phase { Down, Move, Up };
    int id = 0;  // 0 the mouse; fingers from 1
    Phase phase = Phase::Down;
    vec2 position{0};
};

// What the player did in this frame. The window (or a script) queues events
// during a frame; the engine moves them into the frame's state when it starts.
class Input {
public:
    // Pressed in this frame (went down). Names are lower case: "e", "space", "escape"...
    bool keyPressed(std::string_view key) const;
    bool keyHeld(std::string_view key) const;
    const std::vector<PointerEvent>& pointerEvents() const { return pointerEvents_; }
    const std::string& textTyped() const { return text_; }

    // Movement and look requested by scripted input or desktop keys and mouse:
    // x, y of a stick in [-1, 1] and a look delta in pixels for this frame.
    vec2 moveAxis() const { return moveAxis_; }
    vec2 lookDelta() const { return lookDelta_; }

    // Feeding side.
    void queueKeyDown(std::string key);
    void queueKeyUp(std::string key);
    void queuePointer(const PointerEvent& e) { queuedPointers_.push_back(e); }
    void queueText(std::string_view text) { queuedText_ += text; }
    void setMoveAxis(vec2 axis) { moveAxis_ = axis; }
    void addLookDelta(vec2 delta) { queuedLook_ += delta; }

    // Engine side: the queued events become this frame's.
    void beginFrame();

private:
    std::vector<std::string> pressed_, held_, queuedDown_, queuedUp_;
    std::vector<PointerEvent> pointerEvents_, queuedPointers_;
    std::string text_, queuedText_;
    vec2 moveAxis_{0}, lookDelta_{0}, queuedLook_{0};
};

}  // namespace platform
