#pragma once

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools::rig {

// The player's camera once the final door is open. The ending hangs the
// camera under an object at the world origin, so the camera's own keys are
// places in the house: it carries the woman out through the front door
// ("Cinematica_1"), the screen goes black and the exit object below the
// camera is switched on, which plays the run away from the house
// ("CamaraEscapar").
class EndingMotion {
public:
    struct ClipInfo {
        std::string state, file;
        double length = 0;
        std::string use;
    };
    struct Pose {
        std::array<double, 3> position{};
        std::array<double, 3> rotation{};  // Euler degrees
    };

    // The exit object, a child of the camera, and the ending's method that
    // its event calls.
    static constexpr const char* exitObject = "Salida";
    static constexpr const char* blackScreenMethod = "activar_pantalla_negra";
    static constexpr double blackScreenAt = 8.0;
    static constexpr double exitAt = 8.5;

    static const std::vector<ClipInfo>& clips();
    static Pose pose(const std::string& state, double t);
    // Whether the exit object is on at a time of a clip.
    static bool exitActive(const std::string& state, double t);
    static nlohmann::ordered_json clipJson(const ClipInfo& clip);
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
