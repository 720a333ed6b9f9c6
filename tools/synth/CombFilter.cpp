/*
 * Rings by feeding a delay line, one period of the frequency long, back into itself through a
 * one-pole low-pass.
 */
#include "tools/synth/CombFilter.h"

#include <algorithm>
#include <cmath>

#include "tools/synth/Signal.h"

namespace tools::synth {

CombFilter::CombFilter(double frequency, double feedback, double damping)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(Signal::kRate / std::max(frequency, 1.0))))),
      feedback_(std::clamp(feedback, 0.0, 0.999)), damping_(std::clamp(damping, 0.0, 1.0)) {}

double CombFilter::process(double x) {
    double delayed = line_[pos_];
    low_ = delayed * (1.0 - damping_) + low_ * damping_;
    // The slot is read before it is overwritten, giving a delay of the full line.
    line_[pos_] = x + low_ * feedback_;
    pos_ = (pos_ + 1) % line_.size();
    return delayed;
}

}  // namespace tools::synth
