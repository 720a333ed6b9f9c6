#pragma once

namespace tools::synth {

// One mode of a struck body: a two-pole resonance that rings at `frequency`
// and dies away by 60 dB in `decaySeconds`. A bank of them, excited by clicks
// or noise, makes wood, metal and glass.
class Resonator {
public:
    Resonator(double frequency, double decaySeconds, double gain = 1.0);
    double process(double x);

private:
    double a1_, a2_, gain_;
    double y1_ = 0, y2_ = 0;
};

}  // namespace tools::synth
