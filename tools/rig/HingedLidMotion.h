#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The hinged parts of the house's furniture that open once: the safe's
// metal door (a child "Puerta" turning about the vertical at its left edge)
// and the chest's lid (a child "Tapa" tipping back about its rear edge).
// Each piece has a shut state first and "Abrir".
class HingedLidMotion {
public:
    struct Piece {
        std::string name;   // the controller's file stem
        std::string child;  // the hinged child the clips turn
        int axis = 1;       // 0: x, 1: y
        double openAngle = 0;
        double seconds = 0;
    };
    struct ClipInfo {
        std::string state, file;
        double length = 0;
    };

    static const std::vector<Piece>& pieces();
    static std::vector<ClipInfo> clips(const Piece& piece);
    // The hinge's turn in degrees at a time of a state.
    static double angle(const Piece& piece, const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const Piece& piece, const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const Piece& piece, const std::string& clipFolder);
};

}  // namespace tools::rig
