/*
 * Steps a phase through one cycle per period and derives each waveform from it, correcting the
 * jumps of saw and square.
 */
#include "tools/synth/Oscillator.h"

#include <cmath>
#include <numbers>

#include "tools/synth/Signal.h"

namespace tools::synth {

namespace {

// The polyBLEP residual that rounds off a unit step at phase 0.
double blep(double t, double dt) {
    // At t = 0 the result is -1, which lifts a saw from -1 to 0, the middle of its jump. With dt 0
    // neither branch runs, so nothing divides by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::next(double frequency) {
    double dt = frequency / Signal::kRate;
    if (dt < 0) dt = 0;
    // This cap also keeps a single subtraction enough to wrap the phase.
    if (dt > 0.5) dt = 0.5;
    double out = 0.0;
    switch (wave_) {
    case Wave::Sine:
        out = std::sin(2.0 * std::numbers::pi * phase_);
        break;
    case Wave::Saw:
        out = 2.0 * phase_ - 1.0 - blep(phase_, dt);
        break;
    case Wave::Square:
    case Wave::Triangle: {
        double sq = phase_ < 0.5 ? 1.0 : -1.0;
        sq += blep(phase_, dt);
        double shifted = phase_ + 0.5;
        if (shifted >= 1.0) shifted -= 1.0;
        // The square falls half a cycle later, so the residual is taken at the shifted phase with
        // the opposite sign.
        sq -= blep(shifted, dt);
        if (wave_ == Wave::Square) {
            out = sq;
        } else {
            // A leaky integral of the square is a band-limited triangle.
            triangle_ = dt * 4.0 * sq + (1.0 - dt) * triangle_;
            out = triangle_;
        }
        break;
    }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

}  // namespace tools::synth
