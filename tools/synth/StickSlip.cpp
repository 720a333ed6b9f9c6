/*
 * Builds a train of clicks plus noise, then rings a modal body with it. A phase accumulator fires
 * one click per wrap, at a rate bent by a sine wobble and a slow random drift. The train is kept
 * so that a high-passed share of it can be laid over the body's output.
 */
#include "tools/synth/StickSlip.h"

#include <cmath>
#include <numbers>

#include "tools/synth/Biquad.h"

namespace tools::synth {

Signal StickSlip::render(SeededRandom& random, const Settings& s) {
    Signal slips(s.seconds);
    double phase = 0.0;
    double period = 1.0;  // the current period's length relative to the nominal one
    double wander = 0.0, wanderTarget = 0.0;
    double wobblePhase = random.uniform();
    Biquad hissBand(Biquad::Kind::BandPass, 2500.0, 0.8);
    for (std::size_t i = 0; i < slips.size(); ++i) {
        double t = Signal::timeOf(i);
        if (i % 2205 == 0) wanderTarget = random.bipolar() * s.wander;  // a new drift each 50 ms
        wander += (wanderTarget - wander) * 0.0005;
        double wobble = s.wobbleDepth * std::sin(2.0 * std::numbers::pi * (s.wobbleRate * t + wobblePhase));
        double rate = s.rate.at(t) * (1.0 + wobble + wander);
        double amp = s.amplitude.at(t);
        // Dividing by period stretches one cycle: a period of 1.04 puts the next slip 4% later.
        phase += rate / Signal::kRate / period;
        if (phase >= 1.0) {
            phase -= 1.0;
            period = 1.0 + s.jitter * random.bipolar();
            slips[i] += static_cast<float>(amp * (0.65 + 0.35 * random.uniform()));
        }
        // The hiss joins the excitation, so it rings the body as well.
        slips[i] += static_cast<float>(hissBand.process(random.bipolar()) * amp * s.hiss);
    }
    Signal out = ModalBody(s.body).excite(slips, s.seconds);
    if (s.click > 0) {
        Biquad bright(Biquad::Kind::HighPass, 1500.0, 0.7);
        // Both signals are sized from s.seconds, so slips[i] exists for each output sample.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += static_cast<float>(bright.process(slips[i]) * s.click);
    }
    return out;
}

}  // namespace tools::synth
