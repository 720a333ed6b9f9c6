#include "tools/synth/recipes/WeaponSounds.h"

#include <cmath>

#include "tools/synth/CombFilter.h"
#include "tools/synth/Friction.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::weapons {

namespace {

Signal slide(SeededRandom& random, double seconds) {
    Friction::Settings f;
    f.seconds = seconds;
    f.amplitude = Curve{{0.0, 0.2}, {seconds * 0.5, 1.0}, {seconds, 0.3}};
    f.grainRate = Curve::flat(90.0);
    f.grainDepth = 0.4;
    f.bands = {{1200.0, 1.0}, {3000.0, 1.5}};
    return Friction::render(random, f);
}

}  // namespace

Signal shotgunFires(SeededRandom& random, int) {
    Signal out(1.4);
    // The muzzle blast: every frequency at once, at full strength from the first millisecond.
    out.mix(strikes::burst(random, 0.15, Biquad::Kind::HighPass, 200.0, 0.5, 0.0003, 0.025), 0.0, 2.0);
    out.mix(strikes::burst(random, 0.5, Biquad::Kind::LowPass, 4000.0, 0.6, 0.0005, 0.07), 0.0, 1.6);
    // The boom: a low thump falling in pitch, pushed into saturation.
    Signal boom(0.6);
    Oscillator low(Oscillator::Wave::Sine);
    for (std::size_t i = 0; i < boom.size(); ++i) {
        double t = Signal::timeOf(i);
        double f = 40.0 + 75.0 * std::exp(-t / 0.08);
        boom[i] = static_cast<float>(std::tanh(2.5 * low.next(f) * Curve::percussive(t, 0.001, 0.15)) * 0.9);
    }
    out.mix(boom, 0.0, 0.45);
    // The room answering: a dark tail from a few parallel combs.
    Signal excite = strikes::burst(random, 0.05, Biquad::Kind::LowPass, 1500.0, 0.7, 0.0005, 0.015);
    Signal tail(1.3);
    const double tunings[] = {33.7, 41.3, 47.9, 55.1, 61.7};
    for (double f : tunings) {
        CombFilter comb(f, 0.86, 0.35);
        for (std::size_t i = 0; i < tail.size(); ++i)
            tail[i] += static_cast<float>(comb.process(i < excite.size() ? excite[i] : 0.0) * 0.25);
    }
    out.mix(tail, 0.01, 0.5);
    out.resize(1.4);
    return out;
}

Signal shotgunLoads(SeededRandom& random, int) {
    Signal out(0.1);
    // The shell goes in past the spring and clicks home.
    out.mix(slide(random, 0.08), 0.0, 0.35);
    out.mix(strikes::metalClick(random, 2500.0, 0.6), 0.09);
    // The pump: back, a hard clack; forward, a harder one.
    out.mix(slide(random, 0.09), 0.45, 0.5);
    out.mix(strikes::metalClank(random, 700.0, 1.0, 0.15), 0.54);
    out.mix(strikes::metalClick(random, 1900.0, 0.5), 0.545);
    out.mix(slide(random, 0.07), 0.68, 0.5);
    out.mix(strikes::metalClank(random, 800.0, 1.1, 0.15), 0.75);
    out.mix(strikes::metalClick(random, 2200.0, 0.6), 0.752);
    out.resize(1.1);
    return out;
}

Signal dartBlown(SeededRandom& random, int) {
    Signal out(0.55);
    // A puff of breath into the tube ...
    out.mix(strikes::burst(random, 0.12, Biquad::Kind::LowPass, 800.0, 0.8, 0.003, 0.025), 0.0, 1.0);
    out.mix(strikes::chirp(0.06, 180.0, 110.0, 0.002, 0.02), 0.0, 0.5);
    // ... and the dart whooshing away, falling in pitch as it leaves.
    NoiseBand::Settings whoosh;
    whoosh.seconds = 0.45;
    whoosh.frequency = Curve{{0.0, 3200.0}, {0.45, 1100.0}};
    whoosh.q = 2.0;
    whoosh.amplitude = Curve{{0.0, 0.0}, {0.1, 1.0}, {0.2, 0.6}, {0.45, 0.0}};
    out.mix(NoiseBand::render(random, whoosh), 0.03, 0.9);
    return out;
}

}  // namespace tools::synth::weapons
