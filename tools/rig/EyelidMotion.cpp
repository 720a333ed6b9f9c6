#include "tools/rig/EyelidMotion.h"

#include <algorithm>

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// The eyes open heavily, fall shut once or twice and open for good before
// the overlay is hidden at the clip's end.
const Curve& firstOpening() {
    static const Curve c({{0, 0}, {1.0, 0}, {1.8, 0.25}, {2.3, 0.1}, {3.2, 0.5}, {3.6, 0.45}, {3.85, 0}, {4.6, 0.8},
                          {5.3, 1}});
    return c;
}

const Curve& blink() {
    static const Curve c({{0, 0}, {0.8, 0}, {1.6, 0.3}, {2.0, 0}, {2.9, 0.55}, {3.15, 0.1}, {4.2, 0.85}, {4.9, 1}});
    return c;
}

}  // namespace

const std::vector<EyelidMotion::ClipInfo>& EyelidMotion::clips() {
    // The eyelid routines hide the overlay 5.6667 s after the scene starts
    // and 5.33333 s after a blink begins: the clips last as long.
    static const std::vector<ClipInfo> all = {
        {"Parpado1", "parpado_abrir", 5.6667, "the first opening, as the game scene starts (the first state)"},
        {"Parpado2", "parpado_parpadeo", 5.33333, "waking up after a catch, and the game over"},
    };
    return all;
}

double EyelidMotion::openness(const std::string& state, double t) {
    const double o = state == "Parpado2" ? blink()(t) : firstOpening()(t);
    return std::clamp(o, 0.0, 1.0);
}

nlohmann::ordered_json EyelidMotion::clipJson(const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{upper, ClipWriter::Kind::Property, "UiRect", "anchoredPosition", 2},
                                                   {lower, ClipWriter::Kind::Property, "UiRect", "anchoredPosition", 2}};
    const std::string state = clip.state;
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 20, [state](double t) {
        // Screen axes: y grows downwards, so the upper lid opens up (-y).
        const double o = openness(state, t);
        return std::vector<std::vector<double>>{{0, -travel * o}, {0, travel * o}};
    });
}

nlohmann::ordered_json EyelidMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Parpado1";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
