#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The intro's loader on the interface: a black screen and three dots that
// light one after another while the game scene loads. It waits with
// everything hidden ("Espera") until "Cargar" is played.
class IntroLoaderMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        bool loop = false;
        std::string use;
    };

    static constexpr const char* screen = "Fondo";
    static constexpr const char* dots[3] = {"Punto 1", "Punto 2", "Punto 3"};
    // Each dot lights this long after the one before; all go dark for one
    // more step, then the cycle starts again.
    static constexpr double dotStep = 0.3;

    static const std::vector<ClipInfo>& clips();
    // Whether a part of the loader shows at a time of a state.
    static bool shown(const std::string& state, const std::string& part, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
