#pragma once

#include "tools/paint/Canvas.h"

// Full-screen overlays for a 16:9 screen, in their own colours.
namespace tools::paint::overlays {

// Fresh blood of a death: a heavy, ragged frame with splashes and drips.
void blood(Canvas& canvas);
// The lasting blood after waking up: thinner, darker and dried at the edges.
void lastingBlood(Canvas& canvas);
// The eyelids: dark skin with a soft curved edge, the upper one covering from
// the top, the lower one from the bottom; the blink moves them together.
void upperLid(Canvas& canvas);
void lowerLid(Canvas& canvas);

}  // namespace tools::paint::overlays
