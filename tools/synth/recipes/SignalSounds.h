#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Clicks of the interface, the suspense sting, the siren in the distance.
namespace tools::synth::signals {

Signal select(SeededRandom& random, int variant);
// The second kind of click: a two-note blip.
Signal confirm(SeededRandom& random, int variant);
Signal suspense(SeededRandom& random, int variant);
Signal siren(SeededRandom& random, int variant);

}  // namespace tools::synth::signals
