/*
 * Computes coefficients for four filter kinds and runs samples through them in direct form I.
 * design() leaves the two past inputs and outputs alone, so process() carries on smoothly from
 * them after a change.
 */
#include "tools/synth/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Signal.h"

namespace tools::synth {

void Biquad::design(Kind kind, double frequency, double q, double gainDb) {
    // Keep the design below Nyquist and the Q positive, whatever a sweep asks.
    frequency = std::clamp(frequency, 10.0, Signal::kRate * 0.49);
    // alpha divides by q, so zero must not get through.
    q = std::max(q, 0.05);
    double w = 2.0 * std::numbers::pi * frequency / Signal::kRate;
    double cw = std::cos(w), sw = std::sin(w);
    double alpha = sw / (2.0 * q);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (kind) {
    case Kind::LowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Kind::HighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Kind::BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Kind::Peak: {
        // The gain is split between numerator and denominator, hence 40 and not 20: for +6 dB, a
        // is about 1.41 and the centre gain a * a about 2.
        double a = std::pow(10.0, gainDb / 40.0);
        b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
        a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
        break;
    }
    }
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

double Biquad::process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older slot is filled first, before its source is overwritten.
    x2_ = x1_, x1_ = x;
    y2_ = y1_, y1_ = y;
    return y;
}

}  // namespace tools::synth
