/*
 * Creates footsteps, dragging and crawling from struck floor modes, soft thuds and the rub of
 * cloth. Both footsteps go through one shared step routine and differ in their boards, their
 * length and the creak on some stairs. Dragging draws one friction layer under a curve built pull
 * by pull, while crawling repeats a small group of layers. Every public recipe returns a clip of
 * fixed length.
 */
#include "tools/synth/recipes/MovementSounds.h"

#include "tools/synth/Friction.h"
#include "tools/synth/ModalBody.h"
#include "tools/synth/StickSlip.h"
#include "tools/synth/recipes/Strikes.h"

namespace tools::synth::movement {

namespace {

Signal rustle(SeededRandom& random, double seconds, double low) {
    Friction::Settings f;
    f.seconds = seconds;
    // Swells over the first fifth and fades for the rest: a rustle of 0.22 s peaks at 0.044 s.
    f.amplitude = Curve{{0.0, 0.0}, {seconds * 0.2, 1.0}, {seconds, 0.0}};
    f.grainRate = Curve::flat(35.0);
    f.grainDepth = 0.8;
    f.bands = {{low, 0.9}, {low * 2.5, 1.0}};
    return Friction::render(random, f);
}

Signal step(SeededRandom& random, const std::vector<ModalBody::Mode>& boards, double seconds) {
    Signal out(seconds);
    ModalBody floor(boards);
    // Heel, then the sole rolling onto the toe, and a little scuff.
    out.mix(floor.strike(random, 1.0, 0.006, 1200.0, seconds), 0.0);
    out.mix(strikes::burst(random, 0.05, Biquad::Kind::LowPass, 300.0, 0.7, 0.001, 0.012), 0.0, 1.0);
    double toe = random.range(0.07, 0.11);
    // Strikes the same floor body as the heel, so both hits share its modes. The ring is shortened
    // by the delay so that it ends with the step.
    out.mix(floor.strike(random, random.range(0.2, 0.35), 0.004, 2000.0, seconds - toe), toe);
    out.mix(rustle(random, 0.08, random.range(1500.0, 2500.0)), toe, 0.15);
    out.resize(seconds);
    return out;
}

}  // namespace

Signal footstepOnFloor(SeededRandom& random, int) {
    // One factor scales all the modes, so the board changes pitch but keeps its character: at 1.1,
    // 90 and 220 Hz become 99 and 242.
    double k = random.range(0.9, 1.1);
    return step(random,
                {{90.0 * k, 0.08, 1.0}, {220.0 * k, 0.06, 0.8}, {600.0 * k, 0.04, 0.5}, {1400.0 * k, 0.02, 0.25}},
                0.35);
}

Signal footstepOnStairs(SeededRandom& random, int variant) {
    double k = random.range(0.9, 1.1);
    Signal out = step(random,
                      {{150.0 * k, 0.15, 1.0}, {320.0 * k, 0.12, 0.9}, {700.0 * k, 0.06, 0.5}, {1600.0 * k, 0.03, 0.25}},
                      0.45);
    if (variant % 2 == 0) {
        // Every other tread complains under the weight.
        StickSlip::Settings s;
        s.seconds = 0.25;
        s.rate = Curve{{0.0, 40.0}, {0.25, 90.0}};
        s.amplitude = Curve{{0.0, 0.0}, {0.05, 1.0}, {0.25, 0.0}};
        // Reuses the factor of the step, so the creak is tuned with the tread it belongs to.
        s.body = {{200.0 * k, 0.06, 1.0}, {450.0 * k, 0.05, 0.7}, {900.0 * k, 0.03, 0.4}};
        out.mix(StickSlip::render(random, s), 0.05, 0.25);
    }
    out.resize(0.45);
    return out;
}

Signal bodyDragged(SeededRandom& random, int) {
    const double e = 2.5;
    Signal out(e);
    // Pulled in tugs: cloth and limbs over the boards, one swell per pull.
    std::vector<std::pair<double, double>> pulls{{0.0, 0.0}};
    // Four pulls start, at 0, 0.62, 1.24 and 1.86 s. The last point falls at 2.46 s, just before
    // the closing one at 2.5 s, so the times keep rising; a different spacing could break that.
    for (double t = 0.0; t < e - 0.3; t += 0.62) {
        pulls.push_back({t + 0.1, 0.25});
        pulls.push_back({t + 0.3, 1.0});
        pulls.push_back({t + 0.6, 0.25});
    }
    pulls.push_back({e, 0.0});
    Friction::Settings f;
    f.seconds = e;
    f.amplitude = Curve(std::move(pulls));
    f.grainRate = Curve::flat(12.0);
    f.grainDepth = 0.8;
    f.bands = {{300.0, 0.8}, {900.0, 1.0}, {2200.0, 1.2}};
    out.mix(Friction::render(random, f), 0.0);
    for (int i = 0; i < 3; ++i)
        out.mix(strikes::woodThud(random, random.range(0.6, 0.9), 0.3), random.range(0.2, e - 0.4));
    out.resize(e);
    return out;
}

Signal crawl(SeededRandom& random, int) {
    Signal out(2.0);
    for (int i = 0; i < 4; ++i) {
        // The last hand lands by 1.55 s and its knee by 1.67 s, inside the 2 s clip. The start of
        // 0.15 s also keeps the rustle, which leads the hand by 0.05 s, from beginning before
        // zero.
        double t = 0.15 + 0.45 * i + random.range(0.0, 0.05);
        // A hand, then a knee, each with the clothes rubbing.
        out.mix(rustle(random, 0.22, 900.0), t - 0.05, 0.35);
        out.mix(strikes::woodThud(random, 0.5, 0.4), t);
        out.mix(strikes::woodThud(random, 0.8, 0.5), t + 0.12);
    }
    out.resize(2.0);
    return out;
}

}  // namespace tools::synth::movement
