#pragma once

#include "tools/synth/Biquad.h"
#include "tools/synth/Curve.h"
#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

namespace tools::synth {

// Noise through one filter whose frequency may sweep, under an amplitude
// curve: hiss, whooshes, rumbles, bursts.
class NoiseBand {
public:
    enum class Colour { White, Pink, Brown };

    struct Settings {
        double seconds = 1.0;
        Biquad::Kind kind = Biquad::Kind::BandPass;
        Curve frequency = Curve::flat(1000.0);
        double q = 0.7;
        Curve amplitude = Curve::flat(1.0);
        Colour colour = Colour::White;
    };

    static Signal render(SeededRandom& random, const Settings& settings);
};

}  // namespace tools::synth
