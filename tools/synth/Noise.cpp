/*
 * Colours white draws with leaky running sums whose state carries from call to call: three for
 * pink, one for brown.
 */
#include "tools/synth/Noise.h"

namespace tools::synth {

double Noise::pink() {
    double w = white();
    p0_ = 0.99765 * p0_ + w * 0.0990460;
    p1_ = 0.96300 * p1_ + w * 0.2965164;
    p2_ = 0.57000 * p2_ + w * 1.0526913;
    return (p0_ + p1_ + p2_ + w * 0.1848) * 0.25;
}

double Noise::brown() {
    brown_ = 0.995 * brown_ + 0.06 * white();
    return brown_ * 2.5;
}

}  // namespace tools::synth
