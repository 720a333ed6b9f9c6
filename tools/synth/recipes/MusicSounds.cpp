#include "tools/synth/recipes/MusicSounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/synth/Biquad.h"
#include "tools/synth/Curve.h"
#include "tools/synth/NoiseBand.h"
#include "tools/synth/Oscillator.h"

namespace tools::synth::music {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The frequency of a note, in semitones from A 440.
double note(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

// A struck note of a music box: a sine with a faint octave, ringing out.
void chime(Signal& out, double at, double hz, double gain) {
    const double ring = 2.2;
    Signal s(ring);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = Signal::timeOf(i);
        const double envelope = Curve::percussive(t, 0.004, 0.9);
        s[i] = static_cast<float>(envelope * (std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * 2.0 * hz * t)));
    }
    // A note that rings past the end comes in again at the start.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t j = (Signal::samplesFor(at) + i) % out.size();
        out[j] += static_cast<float>(s[i] * gain);
    }
}

}  // namespace

Signal houseTheme(SeededRandom& random, int) {
    // Four bars of four beats at 100 beats a minute.
    const double beat = 0.6;
    const double e = 16 * beat;
    Signal out(e);

    // The drone: D and A an octave down, sawtooths under a slowly breathing filter.
    const double drone[] = {note(-19), note(-12), note(-7)};
    std::vector<Oscillator> voices;
    for (std::size_t v = 0; v < std::size(drone); ++v) voices.emplace_back(Oscillator::Wave::Saw, random.uniform());
    Biquad dark;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Signal::timeOf(i);
        // Whole cycles of the loop's length, so the end meets the start.
        const double breath = 0.5 - 0.5 * std::cos(kTwoPi * t / e * 2.0);
        if (i % 32 == 0) dark.design(Biquad::Kind::LowPass, 250.0 + 450.0 * breath, 0.9);
        double x = 0.0;
        for (std::size_t v = 0; v < voices.size(); ++v) x += voices[v].next(drone[v]);
        out[i] = static_cast<float>(dark.process(x * 0.3) * (0.7 + 0.3 * breath));
    }

    // The line: a few notes of D minor, far apart, the last one unresolved.
    const struct {
        double beat;
        int semitones;
    } line[] = {{0, 5}, {3, 8}, {4, 7}, {6, 0}, {8, 5}, {11, 3}, {12, 1}, {14, 0}};
    for (const auto& n : line) chime(out, n.beat * beat, note(n.semitones), 0.35);
    return out;
}

Signal agitationPulse(SeededRandom& random, int) {
    // Two bars at 120 beats a minute; each beat a heavy thump and a lighter echo.
    const double beat = 0.5;
    const double e = 8 * beat;
    Signal out(e);
    for (int b = 0; b < 8; ++b) {
        for (const auto& [delay, gain] : {std::pair{0.0, 1.0}, std::pair{0.16, 0.6}}) {
            const double at = b * beat + delay;
            Signal thump(0.3);
            Oscillator body(Oscillator::Wave::Sine);
            for (std::size_t i = 0; i < thump.size(); ++i) {
                const double t = Signal::timeOf(i);
                const double hz = 45.0 + 40.0 * std::exp(-t / 0.03);
                thump[i] = static_cast<float>(body.next(hz) * Curve::percussive(t, 0.003, 0.09));
            }
            out.mix(thump, at, gain);
        }
    }
    // A bass growl under the beat, steady across the loop.
    Oscillator bass(Oscillator::Wave::Saw, random.uniform());
    Biquad low(Biquad::Kind::LowPass, 180.0, 1.1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Signal::timeOf(i);
        const double wobble = 1.0 + 0.01 * std::sin(kTwoPi * t / beat);
        out[i] += static_cast<float>(low.process(bass.next(note(-31) * wobble)) * 0.35);
    }
    out.resize(e);
    return out;
}

Signal agitationStrings(SeededRandom& random, int) {
    const double e = 4.0;
    Signal out(e);
    // A cluster of three, a semitone apart, each bowed with a fast tremolo.
    const double cluster[] = {note(15), note(16), note(17)};
    const double tremolo[] = {11.0, 12.0, 13.0};  // whole cycles in the loop's 4 s
    std::vector<Oscillator> bows;
    for (std::size_t v = 0; v < std::size(cluster); ++v) bows.emplace_back(Oscillator::Wave::Saw, random.uniform());
    Biquad body(Biquad::Kind::BandPass, 1800.0, 0.8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = Signal::timeOf(i);
        double x = 0.0;
        for (std::size_t v = 0; v < bows.size(); ++v) {
            const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 1.25 * (v + 4) * t);
            const double shake = 0.6 + 0.4 * std::sin(kTwoPi * tremolo[v] * t);
            x += bows[v].next(cluster[v] * vibrato) * shake;
        }
        out[i] = static_cast<float>(body.process(x * 0.3));
    }
    // Bow noise, a breath over the strings.
    NoiseBand::Settings rosin;
    rosin.seconds = e;
    rosin.kind = Biquad::Kind::BandPass;
    rosin.frequency = Curve::flat(3500.0);
    rosin.q = 1.2;
    rosin.amplitude = Curve::flat(0.08);
    out.mix(NoiseBand::render(random, rosin), 0.0);
    return out;
}

}  // namespace tools::synth::music
