#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Throats: the enemy's scream and wordless lines, the dog.
namespace tools::synth::voices {

Signal scream(SeededRandom& random, int variant);
// A low mutter-hum while he walks his round.
Signal patrolMutter(SeededRandom& random, int variant);
// A short questioning grunt.
Signal alertGrunt(SeededRandom& random, int variant);
// An angry roar.
Signal chaseShout(SeededRandom& random, int variant);
// Heavy breathing, for the patrol and the alert alike.
Signal heavyBreath(SeededRandom& random, int variant);
// A low, broken laugh, for the patrol and the chase alike.
Signal lowLaugh(SeededRandom& random, int variant);
// A dog barking a few times.
Signal dogBarks(SeededRandom& random, int variant);

}  // namespace tools::synth::voices
