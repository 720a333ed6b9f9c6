#pragma once

#include "tools/paint/Canvas.h"

// The menu's picture of each difficulty: a dark card in the difficulty's
// colour with a light sign on it, on a 128 design square.
namespace tools::paint::difficulty {

void extreme(Canvas& canvas);  // a skull, on blood red
void hard(Canvas& canvas);     // a knife, on rust
void normal(Canvas& canvas);   // a padlock, on ochre
void easy(Canvas& canvas);     // a key, on moss green
void ghost(Canvas& canvas);    // a ghost, on night blue

}  // namespace tools::paint::difficulty
