/*
 * Gathers drag motion between takes and hands it out once, or else the engine's look input.
 */
#include "platform/physics/LookPad.h"

#include "platform/core/Engine.h"

namespace platform {

void LookPad::declare(ClassBuilder<LookPad>&) {}

void LookPad::addDrag(vec2 pixels) {
    if (isActiveAndEnabled()) drag_ += pixels;
}

vec2 LookPad::takeDelta() {
    if (!isActiveAndEnabled()) return vec2(0);
    if (drag_ != vec2(0)) {
        const vec2 d = drag_;
        drag_ = vec2(0);
        return d;
    }
    // inputFrame_ starts at the largest 64-bit value, so that the first take passes the test
    // below.
    const std::uint64_t frame = engine().time().frameCount();
    if (frame == inputFrame_) return vec2(0);
    inputFrame_ = frame;
    return engine().input().lookDelta();
}

}  // namespace platform
