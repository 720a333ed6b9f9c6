#pragma once

#include "tools/paint/Canvas.h"

// The four action icons, white on transparent, drawn on a 128 design square.
namespace tools::paint::icons {

void take(Canvas& canvas);   // an open hand
void smash(Canvas& canvas);  // a hammer striking, with a crack
void cut(Canvas& canvas);    // scissors
void shoot(Canvas& canvas);  // a crosshair

}  // namespace tools::paint::icons
