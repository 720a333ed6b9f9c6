#pragma once

#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Loops that sound under the game: the house's music and the two layers of
// the agitation heard while the enemy hunts the player. Each is a whole number
// of bars, so that a looping source repeats it without a jump in time.
namespace tools::synth::music {

// A slow minor drone with a sparse music-box line over it.
Signal houseTheme(SeededRandom& random, int variant);
// A low double beat, like a racing heart, under a growling bass.
Signal agitationPulse(SeededRandom& random, int variant);
// High strings a semitone apart, trembling.
Signal agitationStrings(SeededRandom& random, int variant);

}  // namespace tools::synth::music
