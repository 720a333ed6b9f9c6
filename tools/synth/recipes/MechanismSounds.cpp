/*
 * Assembles the sounds of tools, locks, a camera, a clock and live wires from clicks, resonant
 * bodies, noise layers and oscillators. Two local helpers carry the electrical part: one scatters
 * sparks directly into the caller's signal, the other returns a filtered sawtooth for the caller
 * to mix. Offsets passed to mix are seconds in the finished clip, while the points of a curve
 * count from the start of its own layer. A layer mixed at 0.05 s therefore reaches each of its
 * points 0.05 s later in the clip.
 */
#include "tools/synth/recipes/MechanismSounds.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Friction.h"
#include "tools/synth/ModalBody.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::mechanisms {

namespace {

// Sparks: very short bright cracks at random moments.
void sparks(SeededRandom& random, Signal& out, double from, double to, double perSecond, double strength) {
    // Exponential gaps make the sparks irregular while holding the average rate: 40 per second
    // between 0.015 and 0.16 s gives about six. The end is tested before mixing, so no spark
    // starts at or after it, though a burst begun just before may run on for 12 ms. The rate must
    // be above zero because it is a divisor.
    double t = from;
    while (true) {
        t += random.exponential(1.0 / perSecond);
        if (t >= to) break;
        out.mix(strikes::burst(random, 0.012, Biquad::Kind::HighPass, 2500.0, 0.7, 0.0001, random.range(0.0008, 0.003)),
                t, strength * random.range(0.3, 1.0));
    }
}

// A mains buzz at `hertz`, bright and grating, under `amplitude`.
Signal buzz(SeededRandom& random, double seconds, double hertz, const Curve& amplitude) {
    Signal out(seconds);
    Oscillator saw(Oscillator::Wave::Saw, random.uniform());
    // Both filters remember earlier samples, so they live outside the loop and take each sample
    // once, in order.
    Biquad body(Biquad::Kind::BandPass, 900.0, 0.7);
    Biquad edge(Biquad::Kind::BandPass, 2400.0, 1.5);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        double s = saw.next(hertz);
        // The two bands and a little of the raw saw are summed before the amplitude is applied, so
        // a zero in the curve silences the buzz at once, with no filter tail left over.
        out[i] = static_cast<float>((body.process(s) + 0.5 * edge.process(s) + 0.15 * s) * amplitude.at(t));
    }
    return out;
}

}  // namespace

Signal cut(SeededRandom& random, int) {
    Signal out(0.45);
    out.mix(strikes::metalClick(random, random.range(3200.0, 3800.0), 0.8), 0.0);
    out.mix(strikes::burst(random, 0.04, Biquad::Kind::HighPass, 2500.0, 0.7, 0.0003, 0.005), 0.0, 0.8);
    out.mix(strikes::metalClick(random, 2300.0, 0.4), 0.012);
    sparks(random, out, 0.015, 0.16, 40.0, 0.5);
    // Starts just after the blades meet and has faded out by 0.21 s, shortly after the last spark
    // can start.
    out.mix(buzz(random, 0.2, 100.0, Curve{{0.0, 0.25}, {0.2, 0.0}}), 0.01);
    out.resize(0.45);
    return out;
}

Signal blowtorch(SeededRandom& random, int) {
    const double e = 3.0;
    Signal out(e);
    // Ignition: a pop and the flame catching in a rising whoomp.
    out.mix(strikes::metalClick(random, 3000.0, 0.3), 0.0);
    NoiseBand::Settings whoomp;
    whoomp.seconds = 0.25;
    whoomp.kind = Biquad::Kind::LowPass;
    whoomp.frequency = Curve{{0.0, 200.0}, {0.15, 2000.0}};
    whoomp.amplitude = Curve{{0.0, 0.0}, {0.03, 1.0}, {0.25, 0.3}};
    out.mix(NoiseBand::render(random, whoomp), 0.02, 0.8);
    // The jet: a steady hiss over a fluttering roar.
    NoiseBand::Settings hiss;
    // The jet is mixed in at 0.05 s, so this length makes it end exactly with the clip. Its fade
    // runs from 2.75 to 3.0 s of the finished sound.
    hiss.seconds = e - 0.05;
    hiss.frequency = Curve::flat(4000.0);
    hiss.q = 0.5;
    hiss.amplitude = Curve{{0.0, 0.0}, {0.15, 0.5}, {e - 0.3, 0.5}, {e - 0.05, 0.0}};
    Signal jet = NoiseBand::render(random, hiss);
    Friction::Settings roar;
    roar.seconds = e - 0.05;
    roar.amplitude = Curve{{0.0, 0.0}, {0.15, 1.0}, {e - 0.3, 1.0}, {e - 0.05, 0.0}};
    roar.grainRate = Curve::flat(30.0);
    roar.grainDepth = 0.5;
    roar.bands = {{300.0, 0.7}, {900.0, 0.9}};
    // Joined to the hiss before either reaches the output, so the two layers stay aligned and
    // shift together.
    jet.mix(Friction::render(random, roar), 0.0, 0.6);
    out.mix(jet, 0.05);
    out.resize(e);
    return out;
}

Signal padlockOpens(SeededRandom& random, int) {
    Signal out(1.1);
    // The bunch of keys.
    for (int i = 0; i < 8; ++i) {
        // Each jingle gets a new body with its own base pitch, so the bunch sounds like different
        // keys. The last can fall at 0.32 s, before the chosen key starts sliding at 0.36 s.
        ModalBody key = ModalBody::fromRatios(random, random.range(2800.0, 4500.0), {1.0, 2.7, 5.1}, 0.12, 0.5, 0.03);
        out.mix(key.strike(random, random.range(0.2, 0.5), 0.0003, 12000.0, 0.2), random.range(0.0, 0.32));
    }
    // One key slides into the cylinder and turns: two clicks, then the shackle springs.
    Friction::Settings in;
    in.seconds = 0.12;
    in.amplitude = Curve{{0.0, 0.3}, {0.1, 1.0}, {0.12, 0.0}};
    in.grainRate = Curve::flat(150.0);
    in.grainDepth = 0.8;
    in.bands = {{3000.0, 1.5}, {6000.0, 1.5}};
    out.mix(Friction::render(random, in), 0.36, 0.4);
    out.mix(strikes::metalClick(random, 2000.0, 0.6), 0.55);
    out.mix(strikes::metalClick(random, 2400.0, 0.5), 0.61);
    out.mix(strikes::metalClank(random, 900.0, 0.9, 0.25), 0.72);
    // Only 2 ms behind the clank, so the two are heard as a single snap.
    out.mix(strikes::metalClick(random, 3100.0, 0.5), 0.722);
    out.resize(1.1);
    return out;
}

Signal cameraBeeps(SeededRandom& random, int) {
    Signal out(0.35);
    const double hz = 2200.0;
    for (double at : {0.0, 0.16}) {
        Signal beep(0.09);
        // A new oscillator and filter for each beep keep the first from leaving any state in the
        // second.
        Oscillator tone(Oscillator::Wave::Square, random.uniform());
        Biquad soft(Biquad::Kind::LowPass, 6000.0, 0.7);
        for (std::size_t i = 0; i < beep.size(); ++i) {
            double t = Signal::timeOf(i);
            // Fades in and out over 4 ms to avoid clicks: the gain is 0.25 at 1 ms, 1 in the
            // middle and 0.5 at 88 ms. The floor at zero below stops a time past 0.09 s from
            // flipping the sign.
            double ramp = std::min({1.0, t / 0.004, (0.09 - t) / 0.004});
            beep[i] = static_cast<float>(soft.process(tone.next(hz)) * std::max(0.0, ramp));
        }
        out.mix(beep, at, 0.6);
    }
    out.resize(0.35);
    return out;
}

Signal cameraDestroyed(SeededRandom& random, int) {
    Signal out(1.4);
    // The casing cracks, the lens shatters, the insides spark and die.
    out.mix(strikes::burst(random, 0.05, Biquad::Kind::HighPass, 1500.0, 0.7, 0.0002, 0.015), 0.0, 1.2);
    ModalBody casing({{900.0, 0.04, 1.0}, {1700.0, 0.035, 0.8}, {2900.0, 0.03, 0.6}, {4100.0, 0.02, 0.4}});
    out.mix(casing.strike(random, 1.0, 0.001, 8000.0, 0.15), 0.0);
    for (int i = 0; i < 6; ++i) {
        // Shards differ from the casing in that each is a separate body with a random pitch,
        // struck once.
        ModalBody shard = ModalBody::fromRatios(random, random.range(3000.0, 7000.0), {1.0, 1.7, 2.9}, 0.08, 0.5, 0.05);
        out.mix(shard.strike(random, random.range(0.1, 0.3), 0.0003, 14000.0, 0.15), random.range(0.01, 0.25));
    }
    sparks(random, out, 0.05, 0.9, 30.0, 0.6);
    // The circuit's dying buzz, stuttering as contacts touch and part.
    Curve stutter{{0.0, 0.4}, {0.1, 0.0}, {0.15, 0.3}, {0.3, 0.0}, {0.35, 0.25}, {0.5, 0.1}, {0.6, 0.0}};
    // Mixed at 0.05 s, the buzz drops out at about 0.15 and 0.35 s of the clip and ends at 0.65 s.
    out.mix(buzz(random, 0.6, 120.0, stutter), 0.05);
    for (int i = 0; i < 4; ++i)
        out.mix(strikes::woodThud(random, random.range(0.15, 0.25), random.range(0.1, 0.25)), random.range(0.35, 0.9));
    out.resize(1.4);
    return out;
}

Signal clockStrikes(SeededRandom& random, int) {
    const double e = 4.6;
    Signal out(e);
    // The escapement: three ticks, each a little wooden-metal click.
    for (int i = 0; i < 3; ++i) {
        ModalBody tick({{2500.0, 0.02, 1.0}, {3700.0, 0.015, 0.7}, {5200.0, 0.01, 0.4}});
        // Ticks fall at 0, 0.5 and 1.0 s with the middle one softer, and the bell takes the next
        // beat at 1.5 s.
        out.mix(tick.strike(random, i % 2 ? 0.35 : 0.45, 0.0003, 10000.0, 0.06), 0.5 * i);
    }
    // The bell: the partials of a struck bell around its nominal, ringing on.
    const double strike = 1.5;
    const double f0 = 220.0;
    // Decay shortens as the partials climb, so the bright ones vanish first and the low 110 Hz hum
    // lasts longest.
    ModalBody bell({{f0 * 0.5, 3.5, 0.7},
                    {f0 * 1.0, 2.8, 1.0},
                    {f0 * 1.19, 2.2, 0.6},
                    {f0 * 1.5, 1.9, 0.5},
                    {f0 * 2.0, 1.6, 0.6},
                    {f0 * 2.51, 1.2, 0.35},
                    {f0 * 2.67, 1.1, 0.3},
                    {f0 * 3.01, 0.9, 0.25},
                    {f0 * 4.08, 0.6, 0.2}});
    // Rings for the 3.1 s that remain after the strike.
    out.mix(bell.strike(random, 1.0, 0.001, 6000.0, e - strike), strike);
    out.resize(e);
    return out;
}

Signal electricity(SeededRandom& random, int) {
    const double e = 3.0;
    Signal out(e);
    Curve steady{{0.0, 1.0}, {e, 1.0}};
    // At 100 Hz, 3 s hold 300 whole cycles, so the saw ends at the phase where it began.
    out.mix(buzz(random, e, 100.0, steady), 0.0, 0.5);
    // Stopping 20 ms early leaves room for the 12 ms burst of the last spark, so nothing runs past
    // the end.
    sparks(random, out, 0.0, e - 0.02, 12.0, 0.8);
    return out;
}

}  // namespace tools::synth::mechanisms
