#pragma once

#include <nlohmann/json.hpp>

namespace tools::rig {

// The menu's loader while the game scene loads: three dots after its
// "Cargando" text light up one after another, round and round. The resting
// state shows none.
class LoaderMotion {
public:
    static constexpr const char* dots[3] = {"Punto 1", "Punto 2", "Punto 3"};
    // One dot more each step; all three shown on the last step, then none.
    static constexpr double step = 0.25;
    static constexpr double length = 4 * step;

    // How many dots show at a time of the "Cargar" clip.
    static int shown(double t);
    static nlohmann::ordered_json loadingClipJson();
    static nlohmann::ordered_json restingClipJson();
    static nlohmann::ordered_json controllerJson(const std::string& clipFolder);
};

}  // namespace tools::rig
