/*
 * Turns the final door's leaf about the vertical and writes its two clips and their controller as
 * JSON. clipJson samples angle, which scales the opening curve, a share from 0 to 1, by openAngle.
 */
#include "tools/rig/FinalDoorMotion.h"

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// A heavy metal leaf: a slow start, most of the way in the middle second
// and a soft stop.
const Curve& opening() {
    // The last key falls at 2.8 s, the length clips gives to "Abrir"; change both together, or the
    // clip will end before the door is fully open or stand still at its end.
    static const Curve c({{0, 0}, {0.25, 0.03}, {1.0, 0.3}, {1.8, 0.8}, {2.4, 0.97}, {2.8, 1}});
    return c;
}

}  // namespace

const std::vector<FinalDoorMotion::ClipInfo>& FinalDoorMotion::clips() {
    static const std::vector<ClipInfo> all = {
        {"Cerrada", "puerta_final_cerrada", 0, "the door shut (the animator's first state)"},
        {"Abrir", "puerta_final_abrir", 2.8, "the door swinging open when the play ends"},
    };
    return all;
}

double FinalDoorMotion::angle(const std::string& state, double t) {
    // At 1.0 s the curve gives 0.3, so the leaf stands at -28.5 degrees. States other than "Abrir"
    // keep it shut.
    return state == "Abrir" ? openAngle * opening()(t) : 0;
}

nlohmann::ordered_json FinalDoorMotion::clipJson(const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{"", ClipWriter::Kind::Rotation, "", "", 3}};
    const std::string state = clip.state;
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 20, [state](double t) {
        return std::vector<std::vector<double>>{{0, angle(state, t), 0}};
    });
}

nlohmann::ordered_json FinalDoorMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Cerrada";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
