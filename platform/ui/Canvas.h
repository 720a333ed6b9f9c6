#pragma once

#include "platform/core/Component.h"
#include "platform/core/ComponentClass.h"

namespace platform::ui {

// How a canvas maps its design units to screen pixels.
enum class CanvasScale {
    ConstantPixelSize,  // `scaleFactor` pixels per unit, whatever the screen
    ScaleWithScreen,    // the design resolution stretched to the screen
};

// The root of an interface tree: its rectangle is the whole screen, measured
// in design units, and everything under it is laid out in those units and
// drawn scaled to screen pixels. Canvases draw in ascending `sortOrder`
// (scene order among equals), each over the ones before. Disabling the
// component hides its tree and its presses. A canvas below another canvas
// counts as a plain element of the outer one; disabling it hides its subtree.
class Canvas : public Component {
public:
    static void declare(ClassBuilder<Canvas>& c);

    CanvasScale scaleMode = CanvasScale::ScaleWithScreen;
    vec2 designResolution{1280, 720};
    // With ScaleWithScreen: 0 follows the width, 1 the height, between them
    // a blend (geometric, so that wider and taller screens balance).
    float matchWidthOrHeight = 1;
    float scaleFactor = 1;  // with ConstantPixelSize
    int sortOrder = 0;

    // Screen pixels per design unit on a screen of this size.
    float scaleFor(vec2 screen) const;
};

}  // namespace platform::ui
