/*
 * Sends a sawtooth plus breath noise through parallel formant band-passes, whose weighted sum is
 * saturated if asked and scaled by the amplitude curve. Vibrato and a slow random drift bend the
 * pitch before it reaches the oscillator. Growl redraws the sawtooth's loudness once per pitch
 * period.
 */
#include "tools/synth/Voice.h"

#include <cmath>
#include <numbers>

#include "tools/synth/Biquad.h"
#include "tools/synth/Oscillator.h"

namespace tools::synth {

Signal Voice::render(SeededRandom& random, const Settings& s) {
    Signal out(s.seconds);
    Oscillator throat(Oscillator::Wave::Saw, random.uniform());
    std::vector<Biquad> filters(s.formants.size());
    double wander = 0.0, wanderTarget = 0.0;
    double growl = 1.0, growlTarget = 1.0;
    double vibratoPhase = random.uniform();
    double lastPhaseGrowl = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        // Index 0 is included, so the default-built filters get a design before first use.
        if (i % 32 == 0) {
            double scale = s.formantScale.at(t);
            for (size_t f = 0; f < filters.size(); ++f) {
                double freq = s.formants[f].frequency * scale;
                // Q is centre over bandwidth, so the bandwidth stays fixed in Hz as the formant
                // moves: 500 Hz scaled by 1.2 with a bandwidth of 100 Hz gives Q 6.
                filters[f].design(Biquad::Kind::BandPass, freq, freq / s.formants[f].bandwidth);
            }
        }
        if (i % 1764 == 0) wanderTarget = random.bipolar() * s.wander;  // every 40 ms
        wander += (wanderTarget - wander) * 0.001;
        double vibrato = s.vibratoDepth * std::sin(2.0 * std::numbers::pi * (s.vibratoRate * t + vibratoPhase));
        double f0 = s.pitch.at(t) * (1.0 + vibrato + wander);
        lastPhaseGrowl += f0 / Signal::kRate;
        if (lastPhaseGrowl >= 1.0) {
            lastPhaseGrowl -= 1.0;
            growlTarget = 1.0 - s.growl * random.uniform();
        }
        growl += (growlTarget - growl) * 0.05;
        double source = throat.next(f0) * growl + s.breath * random.bipolar();
        double shaped = 0.0;
        for (size_t f = 0; f < filters.size(); ++f) shaped += filters[f].process(source) * s.formants[f].gain;
        // Dividing by tanh(drive) keeps an input of 1 at 1; with drive 3, an input of 0.5 rises to
        // about 0.91.
        if (s.drive != 1.0) shaped = std::tanh(shaped * s.drive) / std::tanh(s.drive);
        out[i] = static_cast<float>(shaped * s.amplitude.at(t));
    }
    return out;
}

}  // namespace tools::synth
