#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Things handled, dropped, splashed and broken.
namespace tools::synth::impacts {

Signal itemTaken(SeededRandom& random, int variant);
// Variant 0 a wooden thing, 1 a metal tool, 2 something heavy.
Signal itemLands(SeededRandom& random, int variant);
Signal bottleLands(SeededRandom& random, int variant);
Signal splash(SeededRandom& random, int variant);
Signal glassBreaks(SeededRandom& random, int variant);

}  // namespace tools::synth::impacts
