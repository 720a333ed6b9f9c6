/*
 * Builds the wooden noises by layering three kinds of source at fixed or random times. StickSlip
 * gives creaks, groans and squeals, Friction and NoiseBand give continuous rubbing or rumble, and
 * the strikes give single impacts. A recipe fills the settings of a source, renders it and mixes
 * the result into its Signal, with offsets in seconds from the start of the clip. The offsets and
 * the curve ends depend on each other, so a change in one length usually means moving the hits
 * that follow it. Only floorCreaks uses its variant.
 */
#include "tools/synth/recipes/WoodSounds.h"

#include "tools/synth/Friction.h"
#include "tools/synth/StickSlip.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::wood {

Signal floorCreaks(SeededRandom& random, int variant) {
    StickSlip::Settings s;
    double e = random.range(0.9, 1.2) + 0.05 * variant;
    double pitch = random.range(50.0, 80.0);
    s.seconds = e;
    // A board bending under a foot: slow ticks that run together into a low groan.
    s.rate = Curve{{0.0, pitch * 0.35}, {e * 0.3, pitch * 0.7}, {e * 0.6, pitch}, {e, pitch * 0.5}};
    s.amplitude = Curve{{0.0, 0.0}, {e * 0.2, 0.6}, {e * 0.5, 1.0}, {e * 0.8, 0.6}, {e, 0.0}};
    s.wobbleDepth = 0.15;
    s.wobbleRate = random.range(1.2, 2.0);
    s.wander = 0.08;
    s.jitter = 0.1;
    s.hiss = 0.01;
    double scale = random.range(0.85, 1.15);
    // One factor moves all the resonances together, so a board sounds larger or smaller but keeps
    // its character.
    s.body = {{95.0 * scale, 0.1, 1.0},
              {210.0 * scale, 0.09, 0.9},
              {430.0 * scale, 0.06, 0.6},
              {780.0 * scale, 0.04, 0.6},
              {1500.0 * scale, 0.025, 0.4},
              {2600.0 * scale, 0.015, 0.15}};
    return StickSlip::render(random, s);
}

Signal floorCollapses(SeededRandom& random, int) {
    Signal out(2.8);
    out.mix(strikes::woodSnap(random, 1.0), 0.0);
    out.mix(strikes::woodSnap(random, 0.8), 0.07);
    NoiseBand::Settings rumble;
    rumble.seconds = 2.8;
    rumble.kind = Biquad::Kind::LowPass;
    rumble.frequency = Curve{{0.0, 260.0}, {2.8, 140.0}};
    rumble.amplitude = Curve{{0.0, 0.0}, {0.05, 1.0}, {0.6, 0.8}, {2.0, 0.3}, {2.8, 0.0}};
    rumble.colour = NoiseBand::Colour::Brown;
    out.mix(NoiseBand::render(random, rumble), 0.0, 0.6);
    // Boards and beams landing below, thick at first and thinning out.
    for (int i = 0; i < 24; ++i) {
        double t = 0.08 + random.exponential(0.5);
        // Late draws are spread over the clip again, so every large piece can finish: the biggest,
        // size 1.6, lasts 0.472 s and from 2.3 ends at 2.772, inside the 2.8 s.
        if (t > 2.3) t = random.range(0.1, 2.3);
        double size = random.range(0.5, 1.6);
        // Later pieces land softer. The factor is about 0.97 at the earliest time and 0.23 at 2.3,
        // so it stays positive.
        out.mix(strikes::woodThud(random, size, random.range(0.3, 1.0) * (1.0 - t / 3.0)), t);
    }
    for (int i = 0; i < 40; ++i) {
        double t = random.range(0.2, 2.4);
        out.mix(strikes::woodThud(random, random.range(0.15, 0.3), random.range(0.05, 0.2)), t);
    }
    out.resize(2.8);
    return out;
}

Signal boxCrushed(SeededRandom& random, int) {
    Signal out(1.5);
    StickSlip::Settings s;
    s.seconds = 1.05;
    s.rate = Curve{{0.0, 15.0}, {0.5, 35.0}, {1.05, 65.0}};
    s.amplitude = Curve{{0.0, 0.0}, {0.3, 0.4}, {1.0, 1.0}, {1.05, 0.2}};
    s.wobbleDepth = 0.1;
    s.jitter = 0.15;
    s.body = {{160.0, 0.06, 1.0}, {380.0, 0.05, 0.8}, {820.0, 0.04, 0.5}, {1700.0, 0.02, 0.3}};
    out.mix(StickSlip::render(random, s), 0.0, 0.5);
    // The sides giving way, faster and louder until the box bursts.
    double t = 0.2;
    for (int i = 0; i < 10; ++i) {
        out.mix(strikes::woodSnap(random, 0.25 + 0.05 * i), t);
        // The gap shrinks from 0.08 to 0.02 s plus a little chance. The tenth snap therefore
        // starts between 0.68 and 0.95 s, before the final burst at 1.05.
        t += 0.08 * (1.0 - i / 12.0) + random.range(0.0, 0.03);
    }
    out.mix(strikes::woodSnap(random, 1.2), 1.05);
    out.mix(strikes::woodThud(random, 0.7, 0.8), 1.06);
    for (int i = 0; i < 8; ++i)
        out.mix(strikes::woodThud(random, random.range(0.15, 0.3), random.range(0.05, 0.2)), 1.1 + random.range(0.0, 0.3));
    out.resize(1.5);
    return out;
}

Signal boardFalls(SeededRandom& random, int) {
    Signal out(1.3);
    // Torn off its last nail, then flat on the floor and bouncing twice.
    out.mix(strikes::woodSnap(random, 0.8), 0.0);
    out.mix(strikes::metalClick(random, 3200.0, 0.2), 0.01);
    const double land = 0.35;
    out.mix(strikes::woodThud(random, 1.3, 1.0), land);
    out.mix(strikes::burst(random, 0.08, Biquad::Kind::LowPass, 1500.0, 0.7, 0.0005, 0.02), land, 0.8);
    // The bounces come after 0.17, 0.1 and 0.06 s, each weaker than the one before. The falling
    // size also raises the pitch, from about 88 Hz at the landing to 128 Hz at the end.
    out.mix(strikes::woodThud(random, 1.2, 0.45), land + 0.17);
    out.mix(strikes::woodThud(random, 1.0, 0.2), land + 0.27);
    out.mix(strikes::woodThud(random, 0.9, 0.1), land + 0.33);
    out.resize(1.3);
    return out;
}

Signal paintingBreaks(SeededRandom& random, int) {
    Signal out(1.2);
    out.mix(strikes::woodSnap(random, 1.0), 0.0);
    // The canvas ripping: rough, fast grains in the upper middle.
    Friction::Settings rip;
    rip.seconds = 0.5;
    rip.amplitude = Curve{{0.0, 0.0}, {0.03, 1.0}, {0.4, 0.7}, {0.5, 0.0}};
    rip.grainRate = Curve{{0.0, 120.0}, {0.5, 60.0}};
    rip.grainDepth = 0.9;
    rip.bands = {{1800.0, 1.2}, {3500.0, 1.0}};
    // Starting at 0.05 and lasting 0.5 s, the rip ends at 0.55, the moment the frame hits the
    // floor.
    out.mix(Friction::render(random, rip), 0.05, 0.8);
    out.mix(strikes::woodThud(random, 0.8, 0.9), 0.55);
    out.mix(strikes::woodSnap(random, 0.4), 0.56);
    out.mix(strikes::woodThud(random, 0.7, 0.3), 0.7);
    out.resize(1.2);
    return out;
}

Signal nailPulled(SeededRandom& random, int) {
    Signal out(1.0);
    // The nail squeals as it slides out of the wood, then lets go.
    StickSlip::Settings s;
    s.seconds = 0.75;
    s.rate = Curve{{0.0, 300.0}, {0.1, 600.0}, {0.6, 1100.0}, {0.75, 900.0}};
    s.amplitude = Curve{{0.0, 0.0}, {0.05, 0.8}, {0.6, 1.0}, {0.75, 0.0}};
    s.wobbleDepth = 0.05;
    s.wobbleRate = 7.0;
    s.jitter = 0.03;
    s.click = 0.05;
    s.body = {{1800.0, 0.1, 1.0}, {3100.0, 0.08, 0.7}, {4700.0, 0.05, 0.4}, {400.0, 0.04, 0.5}};
    out.mix(StickSlip::render(random, s), 0.0, 0.6);
    // The nail comes free 0.03 s after the squeal has faded. The click lasts 0.15 s and the thud
    // 0.208 s, so both end within the 1.0 s and no resize is needed.
    out.mix(strikes::metalClick(random, 3000.0, 0.8), 0.78);
    out.mix(strikes::woodThud(random, 0.4, 0.3), 0.78);
    return out;
}

Signal furnitureDragged(SeededRandom& random, int) {
    Signal out(1.7);
    StickSlip::Settings s;
    s.seconds = 1.6;
    // A heavy piece juddering over the boards.
    s.rate = Curve{{0.0, 12.0}, {0.3, 28.0}, {1.2, 35.0}, {1.6, 15.0}};
    s.amplitude = Curve{{0.0, 0.0}, {0.15, 0.8}, {1.2, 1.0}, {1.6, 0.0}};
    s.wobbleDepth = 0.2;
    s.wobbleRate = 1.5;
    s.jitter = 0.2;
    s.body = {{110.0, 0.12, 1.0}, {250.0, 0.1, 0.8}, {560.0, 0.07, 0.6}, {1300.0, 0.04, 0.3}};
    out.mix(StickSlip::render(random, s), 0.0);
    Friction::Settings f;
    f.seconds = 1.6;
    // The same points as the judder above, so that scrape and judder swell and stop together;
    // change both at once.
    f.amplitude = Curve{{0.0, 0.0}, {0.15, 0.8}, {1.2, 1.0}, {1.6, 0.0}};
    f.grainRate = Curve::flat(20.0);
    f.grainDepth = 0.6;
    f.bands = {{400.0, 0.8}, {1200.0, 1.0}};
    out.mix(Friction::render(random, f), 0.0, 0.5);
    out.mix(strikes::woodThud(random, 1.4, 0.4), 1.6);
    out.resize(1.7);
    return out;
}

}  // namespace tools::synth::wood
