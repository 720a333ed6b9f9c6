#pragma once

#include <vector>

#include "tools/synth/Curve.h"
#include "tools/synth/ModalBody.h"
#include "tools/common/SeededRandom.h"
#include "tools/synth/Signal.h"

namespace tools::synth {

// Creaks: friction that sticks and slips many times a second. Each slip is a
// click into the body's modes; the slip rate is the creak's pitch, which
// wobbles as the pressure changes. Slow rates give separate ticks (a groan),
// fast ones a squeal.
class StickSlip {
public:
    struct Settings {
        double seconds = 1.0;
        Curve rate = Curve::flat(120.0);  // slips per second
        Curve amplitude = Curve::flat(1.0);
        double wobbleDepth = 0.08;  // relative pitch change of the slow wobble
        double wobbleRate = 2.5;    // Hz
        double wander = 0.05;       // relative random drift of the pitch
        double jitter = 0.04;       // relative random change of each period
        double click = 0.0;         // share of the raw slip clicks heard beside the body
        double hiss = 0.03;         // friction noise beside the clicks
        std::vector<ModalBody::Mode> body;
    };

    static Signal render(SeededRandom& random, const Settings& settings);
};

}  // namespace tools::synth
