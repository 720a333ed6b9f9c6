#pragma once

#include <cstddef>
#include <vector>

namespace tools::synth {

// A feedback comb with a low-pass in its loop: a tube or a plate that rings
// at `frequency` and its harmonics, the highs dying first. Several of them in
// parallel make a small room's tail.
class CombFilter {
public:
    CombFilter(double frequency, double feedback, double damping);
    double process(double x);

private:
    std::vector<double> line_;
    std::size_t pos_ = 0;
    double feedback_, damping_, low_ = 0;
};

}  // namespace tools::synth
