#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The levers cut with the pliers: the fuse box's main switch and the power
// cutter's handle, each a child "Palanca" that turns about its object's x
// axis from up (on) to down (cut). Each piece has a resting state first
// and "Cortar".
class LeverMotion {
public:
    struct Piece {
        std::string name;  // the controller's file stem
        double cutAngle = 0;
        double seconds = 0;
    };
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };

    static constexpr const char* lever = "Palanca";
    static constexpr const char* cut = "Cortar";
    static constexpr const char* resting = "Encendida";

    static const std::vector<Piece>& pieces();
    static std::vector<ClipInfo> clips(const Piece& piece);
    // The lever's turn about x in degrees at a time of a state.
    static double angle(const Piece& piece, const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const Piece& piece, const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const Piece& piece, const std::string& clipFolder);
};

}  // namespace tools::rig
