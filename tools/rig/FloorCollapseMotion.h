#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The boards of a floor that gives way: whole at rest; collapsed, each piece
// drops a storey under gravity, a little after the one before, tumbling and
// spreading out, and comes to rest on the floor below. The clips move the
// children "Trozo 1" to "Trozo 4" of the animated object, laid two by two
// around its origin, whose height is the top of the floor.
class FloorCollapseMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };

    static constexpr int pieceCount = 4;
    // The side of the square hole the pieces fill, metres.
    static constexpr double holeSide = 1.0;
    // The floor below, under the top of this one.
    static constexpr double drop = 3.0;
    // The boards' thickness: they rest on the floor below with their top this high.
    static constexpr double thickness = 0.1;
    static constexpr double gravity = 9.81;

    static std::string pieceName(int i);  // 0-based
    static const std::vector<ClipInfo>& clips();
    // A piece's local position and Euler angles at a time of a clip.
    static std::array<double, 3> position(const std::string& state, int piece, double t);
    static std::array<double, 3> rotation(const std::string& state, int piece, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
