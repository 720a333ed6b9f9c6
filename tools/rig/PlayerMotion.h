#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The player's body clips. They move one object, "Torso", the first child
// of the body model that carries the animator; the camera hangs below it at
// eye height, so the clips lay the view down and bring it back without
// touching what the look turns (the player's object and the camera).
// Each clip ends in the neutral pose: the torso at rest, not turned.
class PlayerMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        double eyeHeight = 0;  // the camera above the torso while it plays
        std::string use;
    };

    static constexpr const char* animated = "Torso";
    // The camera's height above the torso standing, and crouched (the
    // controller lowers the view by its standing less its crouching height).
    static constexpr double standingEye = 1.55;
    static constexpr double crouchingEye = 0.75;

    static const std::vector<ClipInfo>& clips();
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
