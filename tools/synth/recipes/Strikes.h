#pragma once

#include "tools/synth/Biquad.h"
#include "tools/synth/NoiseBand.h"
#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

// Small hits that many clips are made of.
namespace tools::synth::strikes {

// A knock on wood; `size` 1 is a door, 0.3 a small object, 1.5 a floor board.
Signal woodThud(SeededRandom& random, double size, double strength);
// A small hard metal click (a latch, a spring) around `base` Hz.
Signal metalClick(SeededRandom& random, double base, double strength);
// A heavy ringing piece of metal around `base` Hz.
Signal metalClank(SeededRandom& random, double base, double strength, double decay);
// Wood splitting: a sharp crack with splinters.
Signal woodSnap(SeededRandom& random, double strength);
// A burst of noise through one filter, rising in `attack` and falling by e each `decay`.
Signal burst(SeededRandom& random, double seconds, Biquad::Kind kind, double frequency, double q, double attack,
             double decay, NoiseBand::Colour colour = NoiseBand::Colour::White);
// A short sine whose pitch glides from `from` to `to` Hz: bubbles, beeps.
Signal chirp(double seconds, double from, double to, double attack, double decay);

}  // namespace tools::synth::strikes
