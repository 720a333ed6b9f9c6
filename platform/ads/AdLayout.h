#pragma once

#include <string_view>
#include <vector>

#include "platform/ads/AdUnit.h"
#include "platform/core/Math.h"
#include "platform/core/Overlay.h"

namespace platform {

// Where the stand-in's advertisements sit in the window, in window pixels
// (origin top left), and the quads that draw them: a full-window card with
// a title bar and a close control, and a banner strip at the top or bottom.
class AdLayout {
public:
    struct Rect {
        vec2 min{0}, max{0};
        bool contains(vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
        vec2 size() const { return max - min; }
    };

    static constexpr int topPosition = 1;
    static constexpr int bottomPosition = 2;

    // The card's close control, at the window's top right.
    static Rect closeControl(vec2 view);
    // The banner's strip, centred: "BANNER" is 320 by 50; "SMART" is the
    // window's width and 50 high (90 in a window taller than 720).
    static Rect banner(vec2 view, std::string_view size, int positionCode);

    static void drawCard(std::vector<OverlayQuad>& out, vec2 view, AdUnit unit);
    static void drawBanner(std::vector<OverlayQuad>& out, vec2 view, std::string_view size, int positionCode);
};

}  // namespace platform
