#pragma once

#include <vector>

#include "tools/synth/Curve.h"
#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

namespace tools::synth {

// A throat: a band-limited sawtooth at the voice's pitch, with vibrato, drift,
// breath and growl, shaped by formant filters into a vowel. Screams, grunts,
// mutters and barks.
class Voice {
public:
    struct Formant {
        double frequency;
        double bandwidth;
        double gain;
    };

    struct Settings {
        double seconds = 1.0;
        Curve pitch = Curve::flat(150.0);  // Hz
        Curve amplitude = Curve::flat(1.0);
        double vibratoRate = 5.5;
        double vibratoDepth = 0.02;  // relative
        double wander = 0.01;        // relative slow random drift
        double breath = 0.1;         // aspiration noise beside the voicing
        double growl = 0.0;          // random loudness of each period: roughness
        double drive = 1.0;          // soft saturation, >1 is harsher
        std::vector<Formant> formants;
        Curve formantScale = Curve::flat(1.0);  // vowel glides
    };

    static Signal render(SeededRandom& random, const Settings& settings);
};

}  // namespace tools::synth
