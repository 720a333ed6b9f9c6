#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// The old house's wood: floors that groan and give way, boards, frames, nails.
namespace tools::synth::wood {

Signal floorCreaks(SeededRandom& random, int variant);
Signal floorCollapses(SeededRandom& random, int variant);
Signal boxCrushed(SeededRandom& random, int variant);
Signal boardFalls(SeededRandom& random, int variant);
Signal paintingBreaks(SeededRandom& random, int variant);
Signal nailPulled(SeededRandom& random, int variant);
Signal furnitureDragged(SeededRandom& random, int variant);

}  // namespace tools::synth::wood
