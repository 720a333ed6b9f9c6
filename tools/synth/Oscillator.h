#pragma once

namespace tools::synth {

// A phase-accumulating oscillator whose frequency may change every sample
// (sweeps, vibrato). Saw and square are band-limited with polyBLEP steps so
// that high voices do not alias into a hiss.
class Oscillator {
public:
    enum class Wave { Sine, Saw, Square, Triangle };

    explicit Oscillator(Wave wave, double startPhase = 0.0) : wave_(wave), phase_(startPhase) {}

    // The next sample in [-1, 1] at `frequency` Hz.
    double next(double frequency);

private:
    Wave wave_;
    double phase_;  // [0, 1)
    double triangle_ = 0.0;
};

}  // namespace tools::synth
