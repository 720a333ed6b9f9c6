#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The eyelids of the interface: two pictures, the upper lid hanging from
// the top edge and the lower one standing on the bottom edge, that meet in
// the middle when closed. The clips slide them out of the screen to open
// (their rectangles' anchored positions) and back to close.
class EyelidMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };

    static constexpr const char* upper = "Parpado superior";
    static constexpr const char* lower = "Parpado inferior";
    // How far each lid slides to clear the screen: its own height.
    static constexpr double travel = 400;

    static const std::vector<ClipInfo>& clips();
    // How open the eyes are at a time of a clip, 0 closed to 1 open.
    static double openness(const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
