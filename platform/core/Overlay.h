#pragma once

#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Image.h"
#include "platform/core/Math.h"

namespace platform {

// One rectangle drawn over the 3D view, in window pixels (origin top left).
// Without an image it is a plain colour; with one, the image's pixels in
// [uvMin, uvMax] are tinted by the colour (text glyphs use an atlas).
struct OverlayQuad {
    vec2 min{0}, max{0};
    vec2 uvMin{0, 0}, uvMax{1, 1};
    Color color;
    std::shared_ptr<const Image> image;
};

// What the interface and the advertisement card draw this frame, in order.
// The interface fills it during rendering; the renderer draws it last.
class Overlay {
public:
    void clear() {
        interface_.clear();
        top_.clear();
    }
    std::vector<OverlayQuad>& interface() { return interface_; }
    // Drawn above the interface: the advertisement card and banner.
    std::vector<OverlayQuad>& top() { return top_; }
    const std::vector<OverlayQuad>& interface() const { return interface_; }
    const std::vector<OverlayQuad>& top() const { return top_; }

private:
    std::vector<OverlayQuad> interface_;
    std::vector<OverlayQuad> top_;
};

}  // namespace platform
