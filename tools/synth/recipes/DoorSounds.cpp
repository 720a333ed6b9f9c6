/*
 * Builds door, chest and drawer sounds by laying short strikes and one longer friction or
 * stick-slip layer onto a signal at fixed or slightly random times. Each recipe fills a settings
 * struct, renders it and mixes the result at an offset in seconds, in most cases with a gain. The
 * random source is passed by reference and advances with each draw, so adding, removing or
 * reordering a draw changes what comes after it. Recipes with an unnamed second parameter ignore
 * the variant and differ only through those draws.
 */
#include "tools/synth/recipes/DoorSounds.h"

#include "tools/synth/Friction.h"
#include "tools/synth/StickSlip.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::doors {

namespace {

// The panel of a house door and its hinge: a few woody modes and a squeak band.
std::vector<ModalBody::Mode> doorPanel(SeededRandom& random, double scale) {
    // Each mode is detuned on its own by up to a tenth, so the spacing between modes shifts from
    // door to door. A braced list is evaluated left to right, which fixes the order of the five
    // draws.
    return {{240.0 * scale * random.range(0.9, 1.1), 0.05, 1.0},
            {520.0 * scale * random.range(0.9, 1.1), 0.04, 0.8},
            {1150.0 * scale * random.range(0.9, 1.1), 0.03, 0.6},
            {2300.0 * scale * random.range(0.9, 1.1), 0.02, 0.35},
            {3400.0 * scale * random.range(0.9, 1.1), 0.015, 0.2}};
}

// Every curve point is a fraction of the length, so the same gesture fits a short or a long creak.
// With 0.45 s and a pitch of 180, the rate starts at 27, peaks at 225 after 0.315 s and ends at
// 54. The amplitude is zero at both ends, so the creak neither starts nor stops abruptly.
Signal hingeCreak(SeededRandom& random, double seconds, double pitch, double scale, double wobble) {
    StickSlip::Settings s;
    s.seconds = seconds;
    double e = seconds;
    // Starts as separate ticks, rises to a moan and dies down as the door slows.
    s.rate = Curve{{0.0, pitch * 0.15}, {e * 0.18, pitch * 0.35}, {e * 0.45, pitch},
                   {e * 0.7, pitch * 1.25}, {e * 0.9, pitch * 0.8}, {e, pitch * 0.3}};
    s.amplitude = Curve{{0.0, 0.0}, {e * 0.06, 0.5}, {e * 0.35, 1.0}, {e * 0.75, 0.85}, {e * 0.9, 0.45}, {e, 0.0}};
    s.wobbleDepth = wobble;
    s.wobbleRate = random.range(2.0, 3.5);
    s.wander = 0.08;
    s.jitter = 0.06;
    s.click = 0.04;
    s.hiss = 0.02;
    s.body = doorPanel(random, scale);
    return StickSlip::render(random, s);
}

}  // namespace

Signal woodenDoorOpens(SeededRandom& random, int variant) {
    Signal out(0.1);
    // The latch: the handle's click and the bolt leaving the strike plate.
    out.mix(strikes::metalClick(random, random.range(1900.0, 2500.0), 0.5), 0.0);
    out.mix(strikes::metalClick(random, random.range(1500.0, 1900.0), 0.35), random.range(0.04, 0.07));
    out.mix(strikes::woodThud(random, 0.5, 0.15), 0.06);
    // Higher variants open more slowly: variant 2 takes 1.5 to 1.9 s.
    double seconds = random.range(1.3, 1.7) + 0.1 * variant;
    out.mix(hingeCreak(random, seconds, random.range(180.0, 320.0), 1.0, 0.12), 0.14, 0.9);
    return out;
}

Signal woodenDoorCloses(SeededRandom& random, int) {
    Signal out(0.1);
    // The creak has faded out by 0.45 s, which leaves a short gap before the slam at 0.5 s.
    out.mix(hingeCreak(random, 0.45, random.range(140.0, 220.0), 1.0, 0.1), 0.0, 0.6);
    const double hit = 0.5;
    out.mix(strikes::woodThud(random, 1.2, 1.0), hit);
    out.mix(strikes::metalClick(random, 2000.0, 0.6), hit + 0.004);
    out.mix(strikes::metalClick(random, 2600.0, 0.25), hit + 0.04);
    out.resize(hit + 0.6);
    return out;
}

Signal smallDoorOpens(SeededRandom& random, int variant) {
    Signal out(0.1);
    // A cupboard's catch lets go with a dull tock.
    out.mix(strikes::woodThud(random, 0.35, 0.45), 0.0);
    double seconds = 0.6 + 0.1 * variant + random.range(0.0, 0.1);
    // The scale of 1.8 moves the panel's modes up for a smaller door: the lowest goes from 240 to
    // 432 Hz before detuning.
    out.mix(hingeCreak(random, seconds, random.range(330.0, 480.0), 1.8, 0.15), 0.06, 0.8);
    return out;
}

Signal metalDoorOpens(SeededRandom& random, int) {
    Signal out(0.1);
    // The bolt slams back: a heavy ring of the whole door.
    out.mix(strikes::metalClank(random, random.range(160.0, 200.0), 1.0, 1.4), 0.0);
    // Loose parts rattling after the blow, ever closer together.
    double t = 0.08, gap = 0.06, strength = 0.5;
    // The gaps shrink by a quarter each time: the hits fall at 0.08, 0.14, 0.185, 0.219, 0.244 and
    // 0.263 s, while the strength drops from 0.5 to about 0.1. All six have started before the
    // groan enters at 0.45 s.
    for (int i = 0; i < 6; ++i) {
        out.mix(strikes::metalClank(random, random.range(850.0, 1100.0), strength, 0.12), t);
        t += gap;
        gap *= 0.75;
        strength *= 0.72;
    }
    // The hinge of a heavy door: a slow metallic groan.
    StickSlip::Settings s;
    // The curves below are in plain seconds and end at 1.4, so a new length means moving their
    // points too.
    s.seconds = 1.4;
    s.rate = Curve{{0.0, 25.0}, {0.3, 70.0}, {0.8, 105.0}, {1.2, 85.0}, {1.4, 40.0}};
    s.amplitude = Curve{{0.0, 0.0}, {0.15, 0.6}, {0.6, 1.0}, {1.2, 0.6}, {1.4, 0.0}};
    s.wobbleDepth = 0.1;
    s.wobbleRate = 1.8;
    s.jitter = 0.05;
    s.hiss = 0.01;
    s.body = {{420.0, 0.25, 1.0}, {1160.0, 0.2, 0.7}, {2270.0, 0.15, 0.5}, {668.0, 0.22, 0.6}, {3310.0, 0.1, 0.3}};
    out.mix(StickSlip::render(random, s), 0.45, 0.35);
    return out;
}

Signal chestOpens(SeededRandom& random, int) {
    Signal out(0.1);
    out.mix(strikes::metalClick(random, 1800.0, 0.7), 0.0);
    out.mix(strikes::metalClick(random, 1400.0, 0.5), 0.045);
    StickSlip::Settings s;
    s.seconds = 1.1;
    s.rate = Curve{{0.0, 20.0}, {0.2, 60.0}, {0.55, 140.0}, {0.9, 95.0}, {1.1, 30.0}};
    s.amplitude = Curve{{0.0, 0.0}, {0.1, 0.5}, {0.5, 1.0}, {0.95, 0.6}, {1.1, 0.0}};
    s.wobbleDepth = 0.14;
    s.wobbleRate = 2.2;
    s.jitter = 0.07;
    s.click = 0.03;
    s.body = {{180.0, 0.1, 1.0}, {410.0, 0.08, 0.8}, {870.0, 0.06, 0.6}, {1600.0, 0.04, 0.4}, {2900.0, 0.02, 0.2}};
    // The creak runs from 0.2 to 1.3 s, just ahead of the thud at 1.35 s; a longer creak needs a
    // later thud.
    out.mix(StickSlip::render(random, s), 0.2, 0.9);
    // The lid comes to rest against its stop.
    out.mix(strikes::woodThud(random, 1.0, 0.5), 1.35);
    return out;
}

Signal heavyDoorCreaks(SeededRandom& random, int) {
    Signal out(0.1);
    StickSlip::Settings s;
    s.seconds = 2.4;
    s.rate = Curve{{0.0, 20.0}, {0.4, 45.0}, {1.0, 90.0}, {1.5, 160.0}, {2.0, 120.0}, {2.4, 40.0}};
    s.amplitude = Curve{{0.0, 0.0}, {0.2, 0.5}, {1.0, 0.9}, {1.6, 1.0}, {2.1, 0.5}, {2.4, 0.0}};
    s.wobbleDepth = 0.2;
    s.wobbleRate = 1.3;
    s.wander = 0.1;
    s.jitter = 0.08;
    s.click = 0.03;
    s.hiss = 0.02;
    // Scaling by 0.8 lowers the modes for a heavier panel, the lowest from 240 to 192 Hz before
    // detuning.
    s.body = doorPanel(random, 0.8);
    out.mix(StickSlip::render(random, s), 0.0);
    return out;
}

Signal drawerSlides(SeededRandom& random, int) {
    Signal out(0.1);
    Friction::Settings f;
    f.seconds = 0.6;
    f.amplitude = Curve{{0.0, 0.0}, {0.04, 0.8}, {0.3, 1.0}, {0.55, 0.6}, {0.6, 0.0}};
    f.grainRate = Curve{{0.0, 25.0}, {0.3, 45.0}, {0.6, 20.0}};
    f.grainDepth = 0.7;
    f.bands = {{650.0, 1.2}, {1600.0, 1.5}, {3200.0, 2.0}};
    // The slide fades to nothing at 0.6 s, exactly when the knock lands.
    out.mix(Friction::render(random, f), 0.0, 0.5);
    // Pulled to its stop: a knock and what lies inside shifting.
    out.mix(strikes::woodThud(random, 0.6, 0.9), 0.6);
    // The two random offsets cannot overlap: this thud falls by 0.65 s at the latest and the click
    // no earlier than 0.66 s.
    out.mix(strikes::woodThud(random, 0.25, 0.25), 0.63 + random.range(0.0, 0.02));
    out.mix(strikes::metalClick(random, random.range(2800.0, 3600.0), 0.12), 0.66 + random.range(0.0, 0.03));
    return out;
}

}  // namespace tools::synth::doors
