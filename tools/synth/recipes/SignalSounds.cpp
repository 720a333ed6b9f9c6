/*
 * Builds the interface blips, the suspense sting and the siren from oscillators, filtered noise
 * and gain curves. The blips layer short pieces at fixed offsets and end with resize() to settle
 * their length. The two long clips are written one sample at a time: oscillator, then filter, then
 * gain by time. The variant argument is unused throughout, and confirm draws nothing from random,
 * so it gives the same clip on each call.
 */
#include "tools/synth/recipes/SignalSounds.h"

#include <cmath>
#include <numbers>

#include "tools/synth/Biquad.h"
#include "tools/synth/Oscillator.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::signals {

Signal select(SeededRandom& random, int) {
    Signal out(0.1);
    out.mix(strikes::chirp(0.08, 1500.0, 1400.0, 0.0005, 0.015), 0.0, 1.0);
    out.mix(strikes::burst(random, 0.01, Biquad::Kind::HighPass, 4000.0, 0.7, 0.0001, 0.001), 0.0, 0.5);
    out.resize(0.1);
    return out;
}

Signal confirm(SeededRandom&, int) {
    Signal out(0.2);
    // The decay is 0.35 of the length, so a note has fallen to about 6 percent when it is cut off.
    auto note = [](double seconds, double hz) {
        Signal s(seconds);
        Oscillator tri(Oscillator::Wave::Triangle);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = static_cast<float>(tri.next(hz) * Curve::percussive(Signal::timeOf(i), 0.003, seconds * 0.35));
        return s;
    };
    out.mix(note(0.06, 880.0), 0.0);
    // Starts just as the first note ends, a fifth higher (1320 / 880 = 1.5).
    out.mix(note(0.12, 1320.0), 0.06);
    out.resize(0.2);
    return out;
}

Signal suspense(SeededRandom& random, int) {
    const double e = 3.5;
    Signal out(e);
    // A low cluster a semitone apart under a tritone, opening up as it swells.
    const double notes[] = {55.0, 58.27, 77.78, 82.41};
    Biquad open;
    std::vector<Oscillator> voices;
    for (size_t i = 0; i < std::size(notes); ++i) voices.emplace_back(Oscillator::Wave::Saw, random.uniform());
    Curve swell{{0.0, 0.0}, {2.5, 1.0}, {3.1, 0.7}, {e, 0.0}};
    Curve cutoff{{0.0, 200.0}, {2.6, 1800.0}, {e, 600.0}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        // The filter is built without settings, so the pass at i = 0 must design it before
        // process() runs. After that the cutoff moves once per 32 samples, which spares a redesign
        // for each one.
        if (i % 32 == 0) open.design(Biquad::Kind::LowPass, cutoff.at(t), 1.2);
        double x = 0.0;
        // Each voice drifts by 0.2 percent at its own speed, so the four never move in step.
        for (size_t v = 0; v < voices.size(); ++v) x += voices[v].next(notes[v] * (1.0 + 0.002 * std::sin(t * (1.3 + v))));
        out[i] = static_cast<float>(open.process(x * 0.25) * swell.at(t));
    }
    // A thin high string creeping in above it.
    Oscillator string(Oscillator::Wave::Saw, random.uniform());
    Biquad band(Biquad::Kind::BandPass, 2500.0, 1.5);
    Curve creep{{0.0, 0.0}, {1.5, 0.0}, {2.6, 0.35}, {e, 0.0}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        double f = 1244.5 * (1.0 + 0.006 * std::sin(2.0 * std::numbers::pi * 5.0 * t));
        out[i] += static_cast<float>(band.process(string.next(f)) * creep.at(t));
    }
    return out;
}

Signal siren(SeededRandom& random, int) {
    const double e = 7.0;
    Signal out(e);
    // A wail rising and falling, passing by far off.
    Oscillator tone(Oscillator::Wave::Triangle, random.uniform());
    Oscillator sine(Oscillator::Wave::Sine);
    Biquad far(Biquad::Kind::LowPass, 2500.0, 0.7);
    Curve pass{{0.0, 0.0}, {1.5, 0.6}, {3.5, 1.0}, {5.5, 0.6}, {e, 0.0}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Signal::timeOf(i);
        // Swings between 700 and 1300 Hz once every 1.8 s, a little under four times in the clip.
        double f = 1000.0 + 300.0 * std::sin(2.0 * std::numbers::pi * t / 1.8);
        double x = 0.6 * tone.next(f) + 0.4 * sine.next(f);
        out[i] = static_cast<float>(far.process(x) * pass.at(t));
    }
    return out;
}

}  // namespace tools::synth::signals
