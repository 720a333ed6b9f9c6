#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The red padlock of the final door: shut at rest; opened, its shackle
// springs up out of the body and swings aside on its hinged leg. The clips
// move the shackle child "Arco" of the padlock's own object.
class RedPadlockMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };

    static constexpr const char* shackle = "Arco";
    // Where the padlock's template puts the shackle, shut.
    static constexpr std::array<double, 3> shutPosition{0, 0.01, 0.02};
    // How far it rises, and how far it turns about the vertical, once open.
    static constexpr double rise = 0.03;
    static constexpr double openAngle = 70;

    static const std::vector<ClipInfo>& clips();
    // The shackle's local position and Euler angles at a time of a clip.
    static std::array<double, 3> position(const std::string& state, double t);
    static std::array<double, 3> rotation(const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
