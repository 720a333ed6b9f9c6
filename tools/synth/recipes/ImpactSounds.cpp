/*
 * Composes impacts from struck resonant bodies, filtered noise and short chirps, mixed at chosen
 * times into one signal. A typical recipe puts the main blow at or near zero and follows it with
 * weaker events such as bounces, taps, bubbles or shards. Where a closing resize appears, it fixes
 * the clip's length whatever the scattered layers reach. All variation between takes comes from
 * the shared random source, except in itemLands, which also picks its material by variant.
 */
#include "tools/synth/recipes/ImpactSounds.h"

#include <cmath>

#include "tools/synth/Friction.h"
#include "tools/synth/ModalBody.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::impacts {

namespace {

// One shard of glass ringing: a few high, unrelated partials that die fast.
Signal tinkle(SeededRandom& random, double low, double high, double strength) {
    std::vector<ModalBody::Mode> modes;
    // Truncation gives three to five partials; a draw of 0.5 gives 3 + 1 = 4.
    int count = 3 + static_cast<int>(random.uniform() * 3);
    for (int i = 0; i < count; ++i)
        modes.push_back({random.range(low, high), random.range(0.03, 0.16), random.range(0.4, 1.0)});
    return ModalBody(modes).strike(random, strength, 0.0003, 14000.0, 0.25);
}

}  // namespace

Signal itemTaken(SeededRandom& random, int) {
    Signal out(0.35);
    Friction::Settings f;
    f.seconds = 0.28;
    f.amplitude = Curve{{0.0, 0.0}, {0.02, 1.0}, {0.2, 0.3}, {0.28, 0.0}};
    f.grainRate = Curve::flat(40.0);
    f.grainDepth = 0.8;
    f.bands = {{2500.0, 0.8}, {5000.0, 1.0}};
    out.mix(Friction::render(random, f), 0.0, 0.6);
    out.mix(strikes::woodThud(random, 0.3, 0.3), 0.0);
    return out;
}

Signal itemLands(SeededRandom& random, int variant) {
    Signal out(0.1);
    // Called once per hit, so a metal object gets a fresh pitch on each bounce. The remainder lets
    // variants run past 2: variant 4 is metal again, and whatever is neither 0 nor 1 falls to the
    // heavy thud.
    auto object = [&](double strength) {
        switch (variant % 3) {
        case 0: return strikes::woodThud(random, 0.45, strength);
        case 1: return strikes::metalClank(random, random.range(550.0, 700.0), strength * 0.7, 0.35);
        default: return strikes::woodThud(random, 1.1, strength * 1.2);
        }
    };
    // The floor takes the blow, the object rings; then one or two bounces.
    out.mix(strikes::woodThud(random, 1.3, 0.8), 0.0);
    out.mix(object(1.0), 0.0);
    double t = random.range(0.12, 0.18);
    out.mix(object(0.4), t);
    out.mix(strikes::woodThud(random, 1.3, 0.25), t);
    // The last bounce comes 0.07 to 0.1 s after the one before, sooner than the first, and has no
    // floor thud of its own.
    t += random.range(0.07, 0.1);
    out.mix(object(0.15), t);
    out.resize(0.75);
    return out;
}

Signal bottleLands(SeededRandom& random, int) {
    Signal out(0.1);
    // One body serves every hit, so bounces and taps share the same partials. Building it anew for
    // each strike would make it sound like several bottles.
    ModalBody bottle = ModalBody::fromRatios(random, random.range(1000.0, 1200.0), {1.0, 2.32, 4.25, 6.63, 9.38}, 0.5,
                                             0.7, 0.01);
    out.mix(strikes::woodThud(random, 0.6, 0.5), 0.0);
    out.mix(bottle.strike(random, 1.0, 0.0005, 10000.0, 0.6), 0.0);
    // The intervals close up as the bottle settles: 0.15 s, then 0.11 s, then taps 0.06 s apart
    // from 0.32 to 0.56 s.
    out.mix(bottle.strike(random, 0.45, 0.0005, 10000.0, 0.5), 0.15);
    out.mix(bottle.strike(random, 0.2, 0.0005, 10000.0, 0.4), 0.26);
    // Rolling to a stop: tiny taps.
    for (int i = 0; i < 5; ++i) out.mix(bottle.strike(random, 0.06, 0.0005, 6000.0, 0.2), 0.32 + 0.06 * i);
    out.resize(0.9);
    return out;
}

Signal splash(SeededRandom& random, int) {
    Signal out(1.0);
    NoiseBand::Settings s;
    s.seconds = 0.5;
    s.kind = Biquad::Kind::LowPass;
    s.frequency = Curve{{0.0, 3000.0}, {0.4, 800.0}};
    s.amplitude = Curve{{0.0, 0.0}, {0.003, 1.0}, {0.05, 0.6}, {0.2, 0.2}, {0.5, 0.0}};
    out.mix(NoiseBand::render(random, s), 0.0, 0.8);
    // The cavity closing: a quick rising plop, then bubbles.
    out.mix(strikes::chirp(0.08, 300.0, 900.0, 0.002, 0.03), 0.01, 0.9);
    int bubbles = 8 + static_cast<int>(random.uniform() * 6);
    for (int i = 0; i < bubbles; ++i) {
        double f = random.range(500.0, 1800.0);
        double life = random.range(0.02, 0.06);
        // Each bubble rises by half its pitch, for instance from 1000 to 1500 Hz. The latest
        // starts at 0.8 s and lasts at most 0.12 s, so it ends inside the one-second clip.
        out.mix(strikes::chirp(life * 2.0, f, f * 1.5, 0.002, life), random.range(0.05, 0.8), random.range(0.15, 0.4));
    }
    for (int i = 0; i < 4; ++i)
        out.mix(strikes::burst(random, 0.04, Biquad::Kind::BandPass, random.range(3000.0, 6000.0), 1.5, 0.001, 0.008),
                random.range(0.1, 0.5), 0.3);
    out.resize(1.0);
    return out;
}

Signal glassBreaks(SeededRandom& random, int) {
    Signal out(2.0);
    // The crack: sharp, bright and short.
    out.mix(strikes::burst(random, 0.03, Biquad::Kind::HighPass, 2500.0, 0.7, 0.0001, 0.003), 0.0, 1.5);
    out.mix(strikes::burst(random, 0.25, Biquad::Kind::HighPass, 3000.0, 0.7, 0.001, 0.06), 0.002, 0.6);
    out.mix(tinkle(random, 1200.0, 2500.0, 1.0), 0.0);
    // Then the shards: many short bright rings, thick at first, some bouncing.
    for (int i = 0; i < 80; ++i) {
        double t = 0.01 + random.exponential(0.35);
        // Late draws are spread again over the whole span instead of being clamped, which would
        // pile shards up at 1.7 s.
        if (t > 1.7) t = random.range(0.05, 1.7);
        // Later shards are weaker: at 1 s the factor is about 0.3, so a draw of 0.5 becomes 0.15.
        double strength = random.range(0.2, 0.7) * std::exp(-t * 1.2);
        out.mix(tinkle(random, 2500.0, 9500.0, strength), t);
        if (random.chance(0.3)) out.mix(tinkle(random, 2500.0, 9500.0, strength * 0.4), t + random.range(0.05, 0.12));
    }
    for (int i = 0; i < 6; ++i)
        out.mix(tinkle(random, 1200.0, 2500.0, random.range(0.3, 0.6)), random.range(0.05, 0.6));
    out.resize(2.0);
    return out;
}

}  // namespace tools::synth::impacts
