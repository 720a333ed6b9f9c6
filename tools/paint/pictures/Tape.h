#pragma once

#include "tools/paint/Canvas.h"

// Pictures of the worn-tape look and the outdoor intro.
namespace tools::paint::tape {

// Grey tape noise for the tape effect's "_SecondaryTex": thin horizontal
// streaks and dropouts over fine grain, centred on mid grey, opaque.
void noise(Canvas& canvas);
// The intro's skip button: the round button body with a fast-forward mark.
void skip(Canvas& canvas);

}  // namespace tools::paint::tape
