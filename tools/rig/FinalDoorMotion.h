#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The final door's leaf: it rests shut and, once every lock is undone,
// swings heavily into the house about its hinge (the leaf's own origin,
// the leaf reaching along +x). The clip turns the leaf object itself.
class FinalDoorMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };

    // Degrees about the vertical once open; negative swings the free edge
    // toward +z, into the house.
    static constexpr double openAngle = -95;

    static const std::vector<ClipInfo>& clips();
    // The leaf's turn about y, in degrees, at a time of a clip.
    static double angle(const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
