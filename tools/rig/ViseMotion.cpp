/*
 * Describes a vise's closing movement as clips and lists them in a controller. One curve drives
 * both the jaw's slide and the handle's turn, which keeps them in step. clipJson() passes
 * ClipWriter a function of time built on jawPosition() and handleRotation().
 */
#include "tools/rig/ViseMotion.h"

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// A hard first push through the box, then the last of the screw slower.
const Curve& closing() {
    // The last time must match the 0.55 length in clips(), or the clip would stop before the jaw
    // has closed.
    static const Curve c({{0, 0}, {0.1, 0.35}, {0.3, 0.8}, {0.55, 1}});
    return c;
}

constexpr const char* cerrar = "Cerrar";

}  // namespace

const std::vector<ViseMotion::ClipInfo>& ViseMotion::clips() {
    static const std::vector<ClipInfo> all = {
        {"Abierta", "morza_abierta", 0, "the vise open (the animator's first state)"},
        {cerrar, "morza_cerrar", 0.55, "the vise crushing the wooden box"},
    };
    return all;
}

std::array<double, 3> ViseMotion::jawPosition(const std::string& state, double t) {
    std::array<double, 3> p = openPosition;
    // The travel is -0.285, so a curve value of 0.35 puts the jaw at x = 0.085, with the handle at
    // 252 degrees.
    if (state == cerrar) p[0] += (closedX - openPosition[0]) * closing()(t);
    return p;
}

std::array<double, 3> ViseMotion::handleRotation(const std::string& state, double t) {
    return {state == cerrar ? handleTurn * closing()(t) : 0, 0, 0};
}

nlohmann::ordered_json ViseMotion::clipJson(const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{jaw, ClipWriter::Kind::Position, "", "", 3},
                                                   {handle, ClipWriter::Kind::Rotation, "", "", 3}};
    const std::string state = clip.state;
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 30, [state](double t) {
        const auto p = jawPosition(state, t);
        const auto r = handleRotation(state, t);
        // Values follow the order of `tracks`, three for each.
        return std::vector<std::vector<double>>{{p[0], p[1], p[2]}, {r[0], r[1], r[2]}};
    });
}

nlohmann::ordered_json ViseMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Abierta";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
