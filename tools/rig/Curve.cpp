/*
 * Evaluates a smooth curve through timed keys. The constructor sorts them, the call operator finds
 * the two keys around t and blends their values, and slope supplies the speed at each key. A loop
 * length above zero makes the time wrap and lets the last key neighbour the first; otherwise the
 * ends are held.
 */
#include "tools/rig/Curve.h"

#include <algorithm>
#include <cmath>

namespace tools::rig {

Curve::Curve(std::vector<std::pair<double, double>> keys, double loopLength) : keys_(std::move(keys)), loop_(loopLength) {
    // The binary searches below need this order. Keys at the same time keep the order they were
    // given in, and the value jumps to the last of them there.
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

double Curve::slope(size_t i) const {
    const size_t n = keys_.size();
    if (loop_ > 0) {
        // Neighbours across the seam lie a loop away.
        const auto prev = i == 0 ? std::make_pair(keys_[n - 1].first - loop_, keys_[n - 1].second) : keys_[i - 1];
        const auto next = i + 1 == n ? std::make_pair(keys_[0].first + loop_, keys_[0].second) : keys_[i + 1];
        // A peak, a dip or a hold gets a flat tangent, so the curve does not swing past that key.
        if ((keys_[i].second - prev.second) * (next.second - keys_[i].second) <= 0) return 0;
        return (next.second - prev.second) / (next.first - prev.first);
    }
    // Open ends and holds (equal neighbours) arrive with no speed.
    if (i == 0 || i + 1 == n) return 0;
    const double before = keys_[i].second - keys_[i - 1].second, after = keys_[i + 1].second - keys_[i].second;
    if (before * after <= 0) return 0;  // a turning point stays a turning point
    // Keys (0, 0), (1, 1), (3, 2) give the middle one a slope of 2 / 3.
    return (keys_[i + 1].second - keys_[i - 1].second) / (keys_[i + 1].first - keys_[i - 1].first);
}

double Curve::operator()(double t) const {
    const size_t n = keys_.size();
    if (n == 0) return 0;
    if (n == 1) return keys_[0].second;
    size_t i = 0, j = 0;
    double t0 = 0, t1 = 0;
    if (loop_ > 0) {
        t = std::fmod(t, loop_);
        // fmod keeps the sign of t: with a loop of 2, -0.5 stays -0.5 and becomes 1.5 here.
        if (t < 0) t += loop_;
        // The segment holding t, perhaps the one across the seam.
        auto after = std::upper_bound(keys_.begin(), keys_.end(), t, [](double x, const auto& k) { return x < k.first; });
        if (after == keys_.begin() || after == keys_.end()) {
            i = n - 1;
            j = 0;
            t0 = keys_[i].first;
            t1 = keys_[0].first + loop_;
            // A time before the first key belongs to the end of the seam segment. With keys at 0.5
            // and 1.5 and a loop of 2, t = 0.25 becomes 2.25 in the segment from 1.5 to 2.5.
            if (t < t0) t += loop_;
        } else {
            j = static_cast<size_t>(after - keys_.begin());
            i = j - 1;
            t0 = keys_[i].first;
            t1 = keys_[j].first;
        }
    } else {
        // These two returns also guarantee that the search finds a later key with another before
        // it, so j - 1 is valid.
        if (t <= keys_.front().first) return keys_.front().second;
        if (t >= keys_.back().first) return keys_.back().second;
        auto after = std::upper_bound(keys_.begin(), keys_.end(), t, [](double x, const auto& k) { return x < k.first; });
        j = static_cast<size_t>(after - keys_.begin());
        i = j - 1;
        t0 = keys_[i].first;
        t1 = keys_[j].first;
    }
    const double h = t1 - t0;
    if (h <= 0) return keys_[j].second;
    const double s = (t - t0) / h, s2 = s * s, s3 = s2 * s;
    const double p0 = keys_[i].second, p1 = keys_[j].second;
    // Slopes are per unit of time, while s runs from 0 to 1 over the segment, hence the factor h.
    const double m0 = slope(i) * h, m1 = slope(j) * h;
    return (2 * s3 - 3 * s2 + 1) * p0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * p1 + (s3 - s2) * m1;
}

}  // namespace tools::rig
