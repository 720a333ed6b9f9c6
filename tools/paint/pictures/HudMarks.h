#pragma once

#include "tools/paint/Canvas.h"

// Smaller HUD pieces, white on transparent.
namespace tools::paint::marks {

void joystickBase(Canvas& canvas);  // a wide ring with four direction marks
void joystickKnob(Canvas& canvas);  // the knob the thumb moves
void viewDot(Canvas& canvas);       // the dot at the centre of the screen
void carriedItem(Canvas& canvas);   // shown while something is carried: a bag
void crouching(Canvas& canvas);     // a figure crouched
void standing(Canvas& canvas);      // a figure standing

}  // namespace tools::paint::marks
