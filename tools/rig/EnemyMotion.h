#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "tools/rig/Skeleton.h"

namespace tools::rig {

// The enemy's clips. Every clip keys every bone's local position and
// rotation, so that an animator enabled again after the ragdoll puts the
// whole body back, the pelvis included.
class EnemyMotion {
public:
    struct BonePose {
        glm::vec3 position{0};
        glm::vec3 euler{0};  // degrees, as the engine reads them (about z, then x, then y)
    };
    using Pose = std::vector<BonePose>;  // by bone index

    struct ClipInfo {
        std::string state;  // the controller's state
        std::string file;   // the clip's file stem
        double length = 0;
        bool loop = false;
        int estado = -1;    // the value of "Estado" that plays it; -1 for none
        std::string use;
    };

    // Walking is the clip at the speed the game gives it: 1.23 times the
    // agent's speed in metres per second, so one clip second covers
    // 1 / 1.23 m and the planted foot keeps still on the floor.
    static constexpr double walkMetresPerClipSecond = 1 / 1.23;

    static const std::vector<ClipInfo>& clips();
    static Pose pose(const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
