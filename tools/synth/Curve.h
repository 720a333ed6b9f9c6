#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace tools::synth {

// A value over time given by breakpoints (time in seconds, value), straight
// lines between them and held flat beyond the ends. Used for amplitude
// envelopes, pitch sweeps and filter sweeps alike.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<std::pair<double, double>> points);
    explicit Curve(std::vector<std::pair<double, double>> points);

    // A constant.
    static Curve flat(double value) { return Curve{{0.0, value}}; }
    // Rise in `attack` seconds, then fall by e each `decay` seconds.
    static double percussive(double t, double attack, double decay);

    double at(double t) const;

private:
    std::vector<std::pair<double, double>> points_;
};

}  // namespace tools::synth
