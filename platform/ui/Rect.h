#pragma once

#include "platform/core/Math.h"

namespace platform::ui {

// An axis-aligned rectangle in screen axes: x right, y down.
struct Rect {
    vec2 min{0}, max{0};

    vec2 size() const { return max - min; }
    vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // Half-open, so that two rectangles side by side never both take a point.
    bool contains(vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    Rect scaled(float s) const { return {min * s, max * s}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform::ui
