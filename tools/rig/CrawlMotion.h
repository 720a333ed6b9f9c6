#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The view crawling through a hole: the player's body object (the one above
// the body model and the camera) ducks to the floor, rocks on hands and knees
// while the glide carries him through, and rises again at rest before the
// crawl's animator is switched off (1.5 s after the press). The clips move
// the animator's own object (path "").
class CrawlMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };

    // How far the view goes down, and its bob and nod while crawling.
    static constexpr double duck = 0.85;
    static constexpr double bob = 0.04;
    static constexpr double nod = 6;
    // Back at rest by then; the animator is switched off at 1.5 s.
    static constexpr double restAt = 1.35;

    static const std::vector<ClipInfo>& clips();
    static std::array<double, 3> position(const std::string& state, double t);
    static std::array<double, 3> rotation(const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
