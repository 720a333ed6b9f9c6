/*
 * Draws noise of the chosen colour, filters it through one biquad and scales it by the amplitude
 * curve.
 */
#include "tools/synth/NoiseBand.h"

#include "tools/synth/Noise.h"

namespace tools::synth {

Signal NoiseBand::render(SeededRandom& random, const Settings& s) {
    Signal out(s.seconds);
    Noise noise(random);
    Biquad filter;
    constexpr std::size_t kRedesign = 16;  // samples between filter updates of a sweep
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        // Index 0 passes the test too, so the filter is designed before its first sample.
        if (i % kRedesign == 0) filter.design(s.kind, s.frequency.at(t), s.q);
        double n = s.colour == Colour::White ? noise.white() : s.colour == Colour::Pink ? noise.pink() : noise.brown();
        out[i] = static_cast<float>(filter.process(n) * s.amplitude.at(t));
    }
    return out;
}

}  // namespace tools::synth
