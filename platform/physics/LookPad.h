#pragma once

#include <cstdint>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {

// The on-screen area that turns the view. A pointer dragging over it adds
// its motion (the interface calls addDrag with pixels); without a drag, the
// frame's look input (scripted look, or the mouse on a desktop) counts.
class LookPad : public Component {
public:
    static void declare(ClassBuilder<LookPad>& c);

    void addDrag(vec2 pixels);
    // The motion since the last take, in pixels: the drags if there were
    // any, else this frame's look input (given once per frame). A disabled
    // or hidden pad gives nothing.
    vec2 takeDelta();

protected:
    void onDisable() override { drag_ = vec2(0); }

private:
    vec2 drag_{0};
    std::uint64_t inputFrame_ = ~std::uint64_t{0};
};

}  // namespace platform
