/*
 * Holds a colour that can be blended, compared and handed to glm as a vec4.
 */
#pragma once

#include <glm/vec4.hpp>

namespace platform {

// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    glm::vec4 vec() const { return {r, g, b, a}; }
    // t isn't clamped: from 0.2 to 0.6, t 0.5 gives 0.4 and t 1.5 gives 0.8.
    static Color lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
