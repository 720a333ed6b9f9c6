/*
 * Makes the small hits that other recipes layer into clips. The wood and metal hits pair the
 * resonance of a ModalBody, which carries the pitch, with brief filtered noise for the contact
 * itself. That noise comes from burst, which shapes a NoiseBand, while chirp does the same for a
 * gliding sine; both use the percussive envelope of Curve.
 */
#include "tools/synth/recipes/Strikes.h"

#include <cmath>

#include "tools/synth/Curve.h"
#include "tools/synth/ModalBody.h"
#include "tools/synth/Oscillator.h"

namespace tools::synth::strikes {

Signal woodThud(SeededRandom& random, double size, double strength) {
    // Bigger pieces sound lower: size 1 gives 115 Hz, 0.3 about 383 Hz and 1.5 about 77 Hz. The
    // size must be above zero, since it divides here and in the filter settings below.
    double base = 115.0 / size;
    ModalBody body = ModalBody::fromRatios(random, base, {1.0, 2.31, 3.93, 6.1, 9.2}, 0.11 * std::sqrt(size), 0.8, 0.04);
    double seconds = 0.12 + 0.22 * size;
    Signal out = body.strike(random, strength, 0.004, 1800.0 / std::sqrt(size), seconds);
    // The dull push of air of a flat wooden surface.
    out.mix(burst(random, 0.06, Biquad::Kind::LowPass, 350.0 / size, 0.7, 0.001, 0.012), 0.0, strength * 1.2);
    return out;
}

Signal metalClick(SeededRandom& random, double base, double strength) {
    ModalBody body = ModalBody::fromRatios(random, base, {1.0, 1.47, 2.09, 2.56, 3.24}, 0.05, 0.5, 0.02);
    Signal out = body.strike(random, strength, 0.0005, 9000.0, 0.15);
    out.mix(burst(random, 0.01, Biquad::Kind::HighPass, 3000.0, 0.7, 0.0002, 0.0015), 0.0, strength * 0.6);
    return out;
}

Signal metalClank(SeededRandom& random, double base, double strength, double decay) {
    // Partials of a thick plate: far from harmonic, which is what makes metal sound like metal.
    ModalBody body = ModalBody::fromRatios(random, base, {1.0, 1.59, 2.14, 2.30, 2.65, 2.92, 3.16, 3.50, 4.11, 5.33, 6.8},
                                           decay, 0.6, 0.015);
    // The length follows the decay, so a longer ring is not cut short: a decay of 0.15 gives 0.23
    // s.
    Signal out = body.strike(random, strength, 0.0015, 7000.0, decay * 1.2 + 0.05);
    out.mix(burst(random, 0.05, Biquad::Kind::LowPass, 500.0, 0.7, 0.0005, 0.01), 0.0, strength * 0.8);
    return out;
}

Signal woodSnap(SeededRandom& random, double strength) {
    Signal out = burst(random, 0.05, Biquad::Kind::HighPass, 900.0, 0.7, 0.0002, 0.006);
    // Scaled before the fibres are mixed in, so the extra 1.5 lifts the crack alone.
    out.scale(strength * 1.5);
    ModalBody fibres = ModalBody::fromRatios(random, 320.0, {1.0, 2.2, 3.6, 5.5}, 0.05, 0.6, 0.08);
    out.mix(fibres.strike(random, strength, 0.001, 6000.0, 0.1), 0.0, 0.8);
    // Splinters: the crack runs along the grain in a few quick steps.
    double t = 0.004;
    for (int i = 0; i < 5; ++i) {
        // The steps add up, which keeps the splinters in order; the fifth starts between 0.014 and
        // 0.049 s.
        t += random.range(0.002, 0.009);
        out.mix(burst(random, 0.02, Biquad::Kind::BandPass, random.range(1500.0, 4500.0), 1.2, 0.0002, 0.003), t,
                strength * random.range(0.3, 0.8));
    }
    return out;
}

Signal burst(SeededRandom& random, double seconds, Biquad::Kind kind, double frequency, double q, double attack,
             double decay, NoiseBand::Colour colour) {
    NoiseBand::Settings s;
    s.seconds = seconds;
    s.kind = kind;
    s.frequency = Curve::flat(frequency);
    s.q = q;
    s.colour = colour;
    Signal out = NoiseBand::render(random, s);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] *= static_cast<float>(Curve::percussive(Signal::timeOf(i), attack, decay));
    return out;
}

Signal chirp(double seconds, double from, double to, double attack, double decay) {
    Signal out(seconds);
    Oscillator osc(Oscillator::Wave::Sine);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        // Glides by equal ratios in equal times, as the ear judges pitch: from 180 to 110 Hz the
        // midpoint is about 141, not 145. Both ends must be above zero.
        double f = from * std::pow(to / from, t / seconds);
        out[i] = static_cast<float>(osc.next(f) * Curve::percussive(t, attack, decay));
    }
    return out;
}

}  // namespace tools::synth::strikes
