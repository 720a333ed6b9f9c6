#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// Writes a clip file by sampling every track at even steps. Keys that a
// straight line between their neighbours already gives are left out, so a
// held value is two keys.
class ClipWriter {
public:
    enum class Kind { Position, Rotation, Scale, Active, Property };
    struct Track {
        std::string path;
        Kind kind = Kind::Position;
        std::string component, property;  // property tracks
        int width = 3;
    };
    // The values of every track at a time, in the order of the tracks;
    // rotations as Euler degrees [x, y, z], a flag as [0] or [1].
    using Sampler = std::function<std::vector<std::vector<double>>(double t)>;

    static nlohmann::ordered_json write(const std::vector<Track>& tracks, double length, bool loop, double step,
                                        const Sampler& sample);
};

}  // namespace tools::rig
