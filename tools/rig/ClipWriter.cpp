/*
 * Turns a function of time into clip JSON in two passes. The first samples the tracks together at
 * even times and rounds the numbers; the second goes track by track and drops keys inside a run of
 * equal values. Rounding has to come first, because the dropping compares numbers exactly.
 */
#include "tools/rig/ClipWriter.h"

#include <algorithm>
#include <cmath>

#include "tools/rig/Rounding.h"

namespace tools::rig {

namespace {

double rounded(ClipWriter::Kind kind, double v) {
    switch (kind) {
        case ClipWriter::Kind::Position:
        case ClipWriter::Kind::Scale: return Rounding::metres(v);
        case ClipWriter::Kind::Active: return v > 0.5 ? 1 : 0;
        case ClipWriter::Kind::Rotation: return Rounding::degrees(v);
        case ClipWriter::Kind::Property: return Rounding::hundredths(v);
    }
    // Reached only if kind holds none of the enum's values.
    return v;
}

}  // namespace

nlohmann::ordered_json ClipWriter::write(const std::vector<Track>& tracks, double length, bool loop, double step,
                                         const Sampler& sample) {
    // A clip of no length is one pose: one key.
    const int steps = length > 0 ? std::max(1, static_cast<int>(std::lround(length / step))) : 0;
    // Step is a wish, not the exact spacing: the length is split into a whole number of steps. 1.5
    // s at 1/30 gives 45 steps and 46 samples. With zero steps the single key takes the length as
    // its time, and the division by steps is never evaluated.
    std::vector<double> times;
    std::vector<std::vector<std::vector<double>>> values;  // [time][track][number]
    for (int k = 0; k <= steps; ++k) {
        // The last key sits exactly at the end.
        const double t = k == steps ? length : std::round(length * k / steps * 1e5) / 1e5;
        times.push_back(t);
        // The sampler must return one list per track at each time, in track order; lists beyond
        // the tracks are ignored.
        std::vector<std::vector<double>> v = sample(t);
        for (size_t i = 0; i < v.size() && i < tracks.size(); ++i)
            for (double& x : v[i]) x = rounded(tracks[i].kind, x);
        values.push_back(std::move(v));
    }
    nlohmann::ordered_json out;
    out["length"] = length;
    if (loop) out["loop"] = true;
    nlohmann::ordered_json jsonTracks = nlohmann::ordered_json::array();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const Track& track = tracks[i];
        nlohmann::ordered_json t;
        t["path"] = track.path;
        if (track.kind == Kind::Property) {
            t["component"] = track.component;
            t["property"] = track.property;
        } else {
            t["property"] = track.kind == Kind::Position   ? "position"
                            : track.kind == Kind::Rotation ? "rotation"
                            : track.kind == Kind::Scale    ? "scale"
                                                           : "active";
        }
        nlohmann::ordered_json keys = nlohmann::ordered_json::array();
        for (size_t k = 0; k < times.size(); ++k) {
            // A key between two equal ones adds nothing to a straight line.
            const bool inner = k > 0 && k + 1 < times.size();
            // Only equal neighbours are dropped, so a steady ramp keeps its keys. Samples 0, 0, 0,
            // 1, 1 lose just the second: the third and fourth hold the corners of the change, and
            // the first and last stay in any case. A track's numbers are compared together, so one
            // moving axis keeps the key.
            if (inner && values[k][i] == values[k - 1][i] && values[k][i] == values[k + 1][i]) continue;
            if (track.kind == Kind::Active)
                keys.push_back({{"t", times[k]}, {"value", !values[k][i].empty() && values[k][i][0] > 0.5}});
            else
                keys.push_back({{"t", times[k]}, {"value", values[k][i]}});
        }
        t["keys"] = std::move(keys);
        jsonTracks.push_back(std::move(t));
    }
    out["tracks"] = std::move(jsonTracks);
    return out;
}

}  // namespace tools::rig
