/*
 * Works out when the black screen and the three dots show, and turns that into clip and controller
 * JSON. The visibility rule lives in one place, shown; clipJson samples it once per dotStep and
 * keeps a key only where the answer changes. controllerJson takes its states from clips(), so a
 * state and its clip file cannot drift apart.
 */
#include "tools/rig/IntroLoaderMotion.h"

#include <cmath>

namespace tools::rig {

const std::vector<IntroLoaderMotion::ClipInfo>& IntroLoaderMotion::clips() {
    static const std::vector<ClipInfo> all = {
        {"Espera", "cargador_exterior_espera", 0, false, "the intro runs: nothing of the loader shows (the first state)"},
        {"Cargar", "cargador_exterior_cargar", 4 * dotStep, true, "the game scene loads: black, the dots lighting in turn"},
    };
    return all;
}

// The dots share one switch-off time: within a cycle of 1.2 s, dot i is lit from i * 0.3 up to
// 0.9. At t = 0.4 the first two are lit, at 1.0 none is. A negative t counts as 0, and an unknown
// state or part is hidden.
bool IntroLoaderMotion::shown(const std::string& state, const std::string& part, double t) {
    if (state != "Cargar") return false;
    if (part == screen) return true;
    const double cycle = 4 * dotStep;
    const double inCycle = std::fmod(std::max(0.0, t), cycle);
    for (int i = 0; i < 3; ++i)
        if (part == dots[i]) return inCycle >= i * dotStep && inCycle < 3 * dotStep;
    return false;
}

nlohmann::ordered_json IntroLoaderMotion::clipJson(const ClipInfo& clip) {
    nlohmann::ordered_json out;
    out["length"] = clip.length;
    if (clip.loop) out["loop"] = true;
    nlohmann::ordered_json tracks = nlohmann::ordered_json::array();
    std::vector<std::string> parts = {screen, dots[0], dots[1], dots[2]};
    for (const std::string& part : parts) {
        // Flags change only on the steps; a key where each step begins,
        // and one at the end.
        nlohmann::ordered_json keys = nlohmann::ordered_json::array();
        // A clip of length 0 has no steps, so the loop runs once and each part gets a single key
        // at 0.
        const int steps = clip.length > 0 ? static_cast<int>(std::lround(clip.length / dotStep)) : 0;
        bool last = false;
        for (int k = 0; k <= steps; ++k) {
            const double t = k == steps ? clip.length : k * dotStep;
            // At exactly 1.2 the cycle wraps to 0 and the first dot would read as lit, so the end
            // key is sampled just before it.
            const bool on = shown(clip.state, part, k == steps && steps > 0 ? t - 1e-6 : t);
            if (k == 0 || k == steps || on != last) keys.push_back({{"t", std::round(t * 1e5) / 1e5}, {"value", on}});
            last = on;
        }
        tracks.push_back({{"path", part}, {"property", "active"}, {"keys", std::move(keys)}});
    }
    out["tracks"] = std::move(tracks);
    return out;
}

nlohmann::ordered_json IntroLoaderMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Espera";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
