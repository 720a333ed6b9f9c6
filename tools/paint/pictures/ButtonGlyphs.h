#pragma once

#include "tools/paint/Canvas.h"

// The HUD and menu buttons: a white ring over a faint disc, and a white glyph
// inside, on a 128 design square.
namespace tools::paint::buttons {

void hand(Canvas& canvas);      // the action button: ring only, the action icon goes on top
void drop(Canvas& canvas);      // an arrow down onto the floor
void throwing(Canvas& canvas);  // a ball and an arc arrow
void crouch(Canvas& canvas);    // two chevrons down
void shoot(Canvas& canvas);     // a cartridge
void photo(Canvas& canvas);     // a camera
void settings(Canvas& canvas);  // a gear
void resume(Canvas& canvas);    // a play triangle
void menu(Canvas& canvas);      // a house
void language(Canvas& canvas);  // a globe
void options(Canvas& canvas);   // three sliders
void quit(Canvas& canvas);      // the power sign

}  // namespace tools::paint::buttons
