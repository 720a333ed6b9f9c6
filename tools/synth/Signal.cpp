/*
 * Holds a clip as a vector of samples and edits it in place: layering, scaling, trimming, fading
 * and filtering. Times in seconds become sample counts through samplesFor, so lengths and offsets
 * round alike. Normalising and trimming measure the current peak, so their place among other edits
 * matters.
 */
#include "tools/synth/Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::synth {

Signal::Signal(double seconds) : samples_(samplesFor(seconds), 0.0f) {}

// Zero and negative times give 0 samples, so a negative mix offset starts at the beginning.
std::size_t Signal::samplesFor(double seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::llround(seconds * kRate));
}

void Signal::mix(const Signal& other, double atSeconds, double gain) {
    std::size_t start = samplesFor(atSeconds);
    if (start + other.size() > samples_.size()) samples_.resize(start + other.size(), 0.0f);
    for (std::size_t i = 0; i < other.size(); ++i)
        samples_[start + i] += static_cast<float>(other.samples_[i] * gain);
}

void Signal::scale(double gain) {
    for (float& s : samples_) s = static_cast<float>(s * gain);
}

void Signal::resize(double seconds) { samples_.resize(samplesFor(seconds), 0.0f); }

double Signal::peak() const {
    double p = 0;
    for (float s : samples_) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

void Signal::normalise(double target) {
    double p = peak();
    if (p > 0) scale(target / p);
}

void Signal::fadeEdges(double inSeconds, double outSeconds) {
    std::size_t n = samples_.size();
    std::size_t in = std::min(n, samplesFor(inSeconds));
    std::size_t out = std::min(n, samplesFor(outSeconds));
    // The first sample is multiplied by 0 and the ramp stops short of 1: over 4 samples the
    // factors are 0, 0.25, 0.5, 0.75.
    for (std::size_t i = 0; i < in; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (std::size_t i = 0; i < out; ++i) samples_[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void Signal::trimTail(double ratio, double tailSeconds) {
    const double floor = peak() * ratio;
    std::size_t last = samples_.size();
    while (last > 0 && std::fabs(samples_[last - 1]) <= floor) --last;
    // In a silent clip the scan runs down to 0, so at most the tail length is kept.
    std::size_t keep = std::min(samples_.size(), last + samplesFor(tailSeconds));
    samples_.resize(keep);
}

void Signal::removeDrift() {
    // One-pole high-pass near 15 Hz: far below anything the clips mean to say.
    const double r = std::exp(-2.0 * std::numbers::pi * 15.0 / kRate);
    double prevIn = 0, prevOut = 0;
    for (float& s : samples_) {
        double out = s - prevIn + r * prevOut;
        // The raw input must be saved before s is overwritten, because the next step needs it.
        prevIn = s;
        prevOut = out;
        s = static_cast<float>(out);
    }
}

}  // namespace tools::synth
