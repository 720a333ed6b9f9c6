/*
 * Synthesizes the voices and the dog by filling a Voice::Settings and handing it to Voice::render.
 * The single utterances return that render directly, while breaths, laugh and barks render one
 * piece per loop pass and mix them at increasing times into one Signal. Lengths and base pitches
 * are mostly drawn from random, and the curves are written as fractions of them, so a contour
 * keeps its shape when a clip comes out longer or higher. Fields that a recipe does not set keep
 * the defaults of Voice::Settings.
 */
#include "tools/synth/recipes/VoiceSounds.h"

#include <vector>

#include "tools/synth/Biquad.h"
#include "tools/synth/Voice.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::voices {

namespace {

// Formants of a man's vowels.
const std::vector<Voice::Formant> kAh{{750.0, 110.0, 1.0}, {1250.0, 130.0, 0.55}, {2600.0, 180.0, 0.3}, {3500.0, 250.0, 0.15}};
const std::vector<Voice::Formant> kUh{{450.0, 90.0, 1.0}, {1000.0, 110.0, 0.45}, {2400.0, 170.0, 0.2}};
const std::vector<Voice::Formant> kEh{{530.0, 90.0, 1.0}, {1750.0, 120.0, 0.5}, {2500.0, 170.0, 0.25}};
const std::vector<Voice::Formant> kHum{{280.0, 80.0, 1.0}, {900.0, 150.0, 0.15}, {2200.0, 200.0, 0.05}};

// Syllables: `count` swells of loudness over `seconds`, each its own length.
Curve syllables(SeededRandom& random, double seconds, int count, double floor) {
    // The points are kept in time order, since a syllable ends no later than its slot and the next
    // starts no earlier than its own. With 2 s and a count of 4 a slot is 0.5 s, and the second
    // syllable starts at 0.5 to 0.575, peaks at 0.6 to 0.75 and ends at 0.95 to 1.0. Between
    // syllables the loudness rests at floor; only the two ends of the clip reach zero.
    std::vector<std::pair<double, double>> points{{0.0, 0.0}};
    double step = seconds / count;
    for (int i = 0; i < count; ++i) {
        double start = i * step + random.range(0.0, step * 0.15);
        double peak = start + step * random.range(0.2, 0.35);
        double end = (i + 1) * step - random.range(0.0, step * 0.1);
        points.push_back({start, floor});
        points.push_back({peak, random.range(0.7, 1.0)});
        points.push_back({end, floor});
    }
    points.push_back({seconds, 0.0});
    return Curve(std::move(points));
}

}  // namespace

Signal scream(SeededRandom& random, int) {
    Voice::Settings v;
    const double e = 1.6;
    v.seconds = e;
    // Shrieked: pitch leaps up, holds with a wide vibrato, breaks down at the end.
    double top = random.range(500.0, 560.0);
    // With top at 530 the pitch runs 280, 530, 562, 477 and 398 Hz. The last point must stay at e,
    // where the amplitude also ends.
    v.pitch = Curve{{0.0, 280.0}, {0.1, top}, {1.0, top * 1.06}, {1.35, top * 0.9}, {e, top * 0.75}};
    v.amplitude = Curve{{0.0, 0.0}, {0.06, 0.6}, {0.25, 0.85}, {0.6, 1.0}, {1.15, 0.9}, {e, 0.0}};
    v.vibratoRate = 6.0;
    v.vibratoDepth = 0.03;
    v.wander = 0.01;
    v.breath = 0.08;
    v.growl = 0.1;
    v.drive = 2.0;
    v.formants = {{900.0, 120.0, 1.0}, {1300.0, 150.0, 0.6}, {2800.0, 200.0, 0.35}, {3600.0, 250.0, 0.2}};
    v.formantScale = Curve{{0.0, 0.9}, {0.2, 1.05}, {e, 1.0}};
    return Voice::render(random, v);
}

Signal patrolMutter(SeededRandom& random, int variant) {
    Voice::Settings v;
    double e = random.range(1.8, 2.3);
    v.seconds = e;
    double base = random.range(95.0, 115.0);
    // A tuneless little tune, hummed through the nose.
    v.pitch = Curve{{0.0, base}, {e * 0.25, base * 1.12}, {e * 0.5, base * 0.95}, {e * 0.75, base * 1.2}, {e, base * 0.9}};
    // Variant 0 has three syllables and each higher one adds another. The floor of 0.15 keeps the
    // hum sounding between them.
    v.amplitude = syllables(random, e, 3 + variant, 0.15);
    v.vibratoDepth = 0.01;
    v.breath = 0.05;
    v.growl = 0.1;
    v.formants = kHum;
    v.formantScale = Curve{{0.0, 1.0}, {e * 0.5, 1.2}, {e, 1.0}};
    return Voice::render(random, v);
}

Signal alertGrunt(SeededRandom& random, int variant) {
    Voice::Settings v;
    double e = random.range(0.6, 0.8);
    v.seconds = e;
    // "Hm?": breathed in, rising at the end like a question.
    double base = random.range(105.0, 120.0);
    // The variant sharpens the question: the last pitch is 1.5 times the base for 0, 1.65 for 1
    // and 1.8 for 2.
    v.pitch = Curve{{0.0, base}, {e * 0.5, base * 1.05}, {e, base * (1.5 + 0.15 * variant)}};
    v.amplitude = Curve{{0.0, 0.0}, {0.05, 0.5}, {e * 0.4, 1.0}, {e * 0.85, 0.8}, {e, 0.0}};
    v.vibratoDepth = 0.005;
    v.breath = 0.25;
    v.growl = 0.2;
    v.formants = variant % 2 ? kHum : kUh;
    return Voice::render(random, v);
}

Signal chaseShout(SeededRandom& random, int) {
    Voice::Settings v;
    double e = random.range(0.9, 1.1);
    v.seconds = e;
    double base = random.range(175.0, 195.0);
    v.pitch = Curve{{0.0, base}, {e * 0.25, base * 1.3}, {e * 0.7, base * 1.2}, {e, base * 0.85}};
    v.amplitude = Curve{{0.0, 0.0}, {0.04, 0.9}, {e * 0.3, 1.0}, {e * 0.75, 0.85}, {e, 0.0}};
    v.vibratoDepth = 0.015;
    v.breath = 0.2;
    v.growl = 0.45;
    v.drive = 3.0;
    v.formants = kAh;
    return Voice::render(random, v);
}

Signal heavyBreath(SeededRandom& random, int variant) {
    // Only a starting length: the breaths are longer and nothing resizes the clip afterwards, so
    // this relies on mix() to lengthen it.
    Signal out(0.1);
    int breaths = 2 + variant % 2;
    double t = 0.0;
    for (int i = 0; i < breaths; ++i) {
        Voice::Settings v;
        double in = random.range(0.45, 0.6);
        v.seconds = in;
        v.pitch = Curve::flat(random.range(90.0, 105.0));
        v.amplitude = Curve{{0.0, 0.0}, {in * 0.3, 0.5}, {in, 0.0}};
        v.breath = 1.5;  // mostly air, a little voice
        v.growl = 0.3;
        v.formants = i % 2 ? kUh : kAh;
        out.mix(Voice::render(random, v), t);
        // The next breath waits for this one to finish plus a pause, so breaths never overlap.
        t += in + random.range(0.15, 0.3);
    }
    return out;
}

Signal lowLaugh(SeededRandom& random, int variant) {
    Signal out(0.1);
    int beats = 4 + variant % 2;
    double t = 0.0;
    double base = random.range(130.0, 150.0);
    for (int i = 0; i < beats; ++i) {
        Voice::Settings v;
        double len = random.range(0.12, 0.16);
        v.seconds = len;
        // Each beat starts 3 percent of the base lower than the last and sinks by 8 percent while
        // it sounds. With a base of 140 the first goes from 140 to 128.8 Hz and the second from
        // 135.8 to 124.6.
        v.pitch = Curve{{0.0, base * (1.0 - 0.03 * i)}, {len, base * (0.92 - 0.03 * i)}};
        v.amplitude = Curve{{0.0, 0.0}, {0.015, 1.0}, {len * 0.6, 0.6}, {len, 0.0}};
        v.breath = 0.35;
        v.growl = 0.35;
        v.drive = 1.5;
        v.formants = kEh;
        out.mix(Voice::render(random, v), t, 1.0 - 0.1 * i);
        t += len + random.range(0.06, 0.1);
    }
    // t already includes the pause after the last beat, so the clip closes with 0.26 to 0.3 s of
    // silence.
    out.resize(t + 0.2);
    return out;
}

Signal dogBarks(SeededRandom& random, int) {
    Signal out(3.0);
    // The closest starts are 0.28 s apart and a bark lasts at most 0.2 s, so the barks stay
    // separate.
    const double times[] = {0.1, 0.42, 1.5, 1.78, 2.1};
    for (double at : times) {
        Voice::Settings v;
        double len = random.range(0.14, 0.2);
        v.seconds = len;
        double f = random.range(420.0, 520.0);
        v.pitch = Curve{{0.0, f}, {len * 0.2, f * 1.35}, {len, f * 0.7}};
        v.amplitude = Curve{{0.0, 0.0}, {0.008, 1.0}, {len * 0.4, 0.6}, {len, 0.0}};
        v.vibratoDepth = 0.0;
        v.breath = 0.35;
        v.growl = 0.35;
        v.drive = 2.5;
        v.formants = {{900.0, 200.0, 1.0}, {1600.0, 250.0, 0.6}, {2800.0, 300.0, 0.3}};
        out.mix(Voice::render(random, v), at, random.range(0.7, 1.0));
    }
    // Heard from the yard: the highs lost on the way.
    Biquad distance(Biquad::Kind::LowPass, 3000.0, 0.7);
    // Runs over the finished mix in sample order, because the one filter carries its state from
    // each bark into the next.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(distance.process(out[i]));
    out.resize(3.0);
    return out;
}

}  // namespace tools::synth::voices
