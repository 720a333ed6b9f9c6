#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Doors, drawers, lids: latches and the creak of old hinges.
namespace tools::synth::doors {

Signal woodenDoorOpens(SeededRandom& random, int variant);
Signal woodenDoorCloses(SeededRandom& random, int variant);
Signal smallDoorOpens(SeededRandom& random, int variant);
Signal metalDoorOpens(SeededRandom& random, int variant);
Signal chestOpens(SeededRandom& random, int variant);
// A slower, longer creak with no latch.
Signal heavyDoorCreaks(SeededRandom& random, int variant);
Signal drawerSlides(SeededRandom& random, int variant);

}  // namespace tools::synth::doors
