/*
 * Interpolates linearly between points sorted by time, and holds the end values outside them.
 */
#include "tools/synth/Curve.h"

#include <algorithm>
#include <cmath>

namespace tools::synth {

Curve::Curve(std::initializer_list<std::pair<double, double>> points) : points_(points) {
    // A stable sort keeps points with equal times in the order given, so a pair of them makes a
    // jump from the first value to the second.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

Curve::Curve(std::vector<std::pair<double, double>> points) : points_(std::move(points)) {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

double Curve::percussive(double t, double attack, double decay) {
    if (t < 0) return 0.0;
    // A zero attack never reaches this division.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double Curve::at(double t) const {
    if (points_.empty()) return 0.0;
    if (t <= points_.front().first) return points_.front().second;
    if (t >= points_.back().first) return points_.back().second;
    // Finds the first point later than t; the returns above ensure that it exists and has one
    // before it.
    auto it = std::upper_bound(points_.begin(), points_.end(), t,
                               [](double v, const auto& p) { return v < p.first; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    double span = b.first - a.first;
    if (span <= 0) return b.second;
    return a.second + (b.second - a.second) * (t - a.first) / span;
}

}  // namespace tools::synth
