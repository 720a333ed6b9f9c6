#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The bench vise: open at rest; "Cerrar" drives its moving jaw, the child
// "Mordaza" of the vise's own object, along the vise's x axis until it meets
// the fixed jaw, with the screw's handle turning as it goes.
class ViseMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };

    static constexpr const char* jaw = "Mordaza";
    static constexpr const char* handle = "Mordaza/Manija";
    // Where the vise's template puts the moving jaw, open, and where it stops, closed.
    static constexpr std::array<double, 3> openPosition{0.185, 0.03, 0};
    static constexpr double closedX = -0.1;
    // Turns of the handle about the screw over the whole travel, in degrees.
    static constexpr double handleTurn = 720;

    static const std::vector<ClipInfo>& clips();
    // The moving jaw's local position, and the handle's Euler angles, at a time of a clip.
    static std::array<double, 3> jawPosition(const std::string& state, double t);
    static std::array<double, 3> handleRotation(const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
