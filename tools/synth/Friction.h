#pragma once

#include <utility>
#include <vector>

#include "tools/synth/Curve.h"
#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

namespace tools::synth {

// Rubbing and sliding: noise through the bands of the surfaces, made rough by
// a random grain at `grainRate` (the bumps of the wood passing by).
class Friction {
public:
    struct Settings {
        double seconds = 1.0;
        Curve amplitude = Curve::flat(1.0);
        Curve grainRate = Curve::flat(30.0);  // Hz
        double grainDepth = 0.6;              // 0 smooth, 1 fully broken up
        std::vector<std::pair<double, double>> bands{{800.0, 1.0}};  // (Hz, Q)
    };

    static Signal render(SeededRandom& random, const Settings& settings);
};

}  // namespace tools::synth
