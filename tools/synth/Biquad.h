#pragma once

namespace tools::synth {

// A second-order filter section with the usual audio-cookbook designs.
// The design may be changed between samples for sweeps; the state is kept.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass, Peak };

    Biquad() = default;
    Biquad(Kind kind, double frequency, double q, double gainDb = 0.0) { design(kind, frequency, q, gainDb); }

    // BandPass has unit gain at its centre; Peak boosts or cuts by `gainDb`.
    void design(Kind kind, double frequency, double q, double gainDb = 0.0);
    double process(double x);

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace tools::synth
