#include "tools/synth/Resonator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/Signal.h"

namespace tools::synth {

Resonator::Resonator(double frequency, double decaySeconds, double gain) {
    frequency = std::clamp(frequency, 10.0, Signal::kRate * 0.48);
    decaySeconds = std::max(decaySeconds, 0.001);
    double r = std::exp(-6.907755 / (decaySeconds * Signal::kRate));  // ln(1000)
    double w = 2.0 * std::numbers::pi * frequency / Signal::kRate;
    a1_ = 2.0 * r * std::cos(w);
    a2_ = -r * r;
    // Scaled so that an impulse rings at about `gain` whatever the frequency.
    gain_ = gain * std::sin(w);
}

double Resonator::process(double x) {
    double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace tools::synth
