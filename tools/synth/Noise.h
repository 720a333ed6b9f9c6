#pragma once

#include "tools/common/SeededRandom.h"

namespace tools::synth {

// White, pink and brown noise drawn from a seeded source.
class Noise {
public:
    explicit Noise(SeededRandom& random) : random_(random) {}

    double white() { return random_.bipolar(); }
    // -3 dB per octave (Paul Kellet's economy filter).
    double pink();
    // -6 dB per octave, kept from wandering off.
    double brown();

private:
    SeededRandom& random_;
    double p0_ = 0, p1_ = 0, p2_ = 0, brown_ = 0;
};

}  // namespace tools::synth
