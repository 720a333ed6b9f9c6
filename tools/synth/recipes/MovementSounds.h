#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Bodies moving: footsteps, dragging, crawling.
namespace tools::synth::movement {

// A heavy boot on the house's wooden floor.
Signal footstepOnFloor(SeededRandom& random, int variant);
// A heavy boot on a wooden stair: hollower, with a creak.
Signal footstepOnStairs(SeededRandom& random, int variant);
Signal bodyDragged(SeededRandom& random, int variant);
Signal crawl(SeededRandom& random, int variant);

}  // namespace tools::synth::movement
