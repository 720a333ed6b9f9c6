#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// The shotgun and the blowpipe.
namespace tools::synth::weapons {

Signal shotgunFires(SeededRandom& random, int variant);
// A cartridge pushed in and the pump worked back and forth.
Signal shotgunLoads(SeededRandom& random, int variant);
Signal dartBlown(SeededRandom& random, int variant);

}  // namespace tools::synth::weapons
