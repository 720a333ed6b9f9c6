/*
 * Registers the canvas's fields for scene data and works out how many pixels a design unit takes,
 * from a fixed factor or from the screen's size against the design resolution.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/EnumNames.h"

namespace platform::ui {

void Canvas::declare(ClassBuilder<Canvas>& c) {
    EnumNames::declare<CanvasScale>(
        {{"ConstantPixelSize", CanvasScale::ConstantPixelSize}, {"ScaleWithScreen", CanvasScale::ScaleWithScreen}});
    c.field("scaleMode", &Canvas::scaleMode)
        .field("designResolution", &Canvas::designResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("scaleFactor", &Canvas::scaleFactor)
        .field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scaleFor(vec2 screen) const {
    // A degenerate setting falls back to one pixel per unit rather than
    // dividing by zero or drawing nothing.
    if (scaleMode == CanvasScale::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (designResolution.x <= 0 || designResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mix. With a 1280x720 design on a 2560x720 screen,
    // byWidth is 1 and byHeight 0, so a match of 0.5 gives 2^0.5, about 1.41.
    const float byWidth = std::log2(screen.x / designResolution.x);
    const float byHeight = std::log2(screen.y / designResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace platform::ui
