#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tools::rig {

// A number over time through keys, passing smoothly through each (cubic
// Hermite with Catmull-Rom slopes). A looping curve of length L joins its
// end to its start, so the first key's value stands at 0 and at L; an open
// one holds its first and last values beyond them, arriving with no speed.
class Curve {
public:
    Curve(std::vector<std::pair<double, double>> keys, double loopLength = 0);
    double operator()(double t) const;

private:
    double slope(std::size_t i) const;

    std::vector<std::pair<double, double>> keys_;
    double loop_;
};

}  // namespace tools::rig
