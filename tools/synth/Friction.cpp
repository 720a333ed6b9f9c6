/*
 * Sums white noise from parallel band-pass filters and multiplies the sum by a random grain level
 * and the amplitude curve.
 */
#include "tools/synth/Friction.h"

#include "tools/synth/Biquad.h"

namespace tools::synth {

Signal Friction::render(SeededRandom& random, const Settings& s) {
    Signal out(s.seconds);
    std::vector<Biquad> bands;
    for (auto [f, q] : s.bands) bands.emplace_back(Biquad::Kind::BandPass, f, q);
    double grainPhase = 0.0, grainTarget = 1.0, grain = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        grainPhase += s.grainRate.at(t) / Signal::kRate;
        if (grainPhase >= 1.0) {
            grainPhase -= 1.0;
            // At grainDepth 0 the target stays 1; at 0.6 it is 0.4 plus 1.2 times the product of
            // two draws.
            grainTarget = 1.0 - s.grainDepth + s.grainDepth * random.uniform() * random.uniform() * 2.0;
        }
        // Closing a hundredth of the gap per sample keeps level changes from clicking.
        grain += (grainTarget - grain) * 0.01;
        double n = random.bipolar();
        double x = 0.0;
        for (Biquad& b : bands) x += b.process(n);
        out[i] = static_cast<float>(x * grain * s.amplitude.at(t));
    }
    return out;
}

}  // namespace tools::synth
