#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Locks, tools, machines and electricity.
namespace tools::synth::mechanisms {

// Blades closing on a wire, with a spark.
Signal cut(SeededRandom& random, int variant);
Signal blowtorch(SeededRandom& random, int variant);
// Keys jingling, one turning, the shackle springing open.
Signal padlockOpens(SeededRandom& random, int variant);
Signal cameraBeeps(SeededRandom& random, int variant);
Signal cameraDestroyed(SeededRandom& random, int variant);
// A clock ticking and striking the hour.
Signal clockStrikes(SeededRandom& random, int variant);
// Live wires: a mains hum with crackling sparks.
Signal electricity(SeededRandom& random, int variant);

}  // namespace tools::synth::mechanisms
