/*
 * Opens the padlock by moving its shackle along two curves, one for the rise and one for the turn.
 * position and rotation are plain functions of state and time, and clipJson samples both together
 * through ClipWriter. Any state other than "Abrir" leaves the shackle shut, so the resting clip
 * needs no code of its own.
 */
#include "tools/rig/RedPadlockMotion.h"

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// A sprung shackle: it jumps up at once, then turns aside more slowly.
const Curve& lifting() {
    // The times are seconds, not fractions, and end at 0.6 like the "Abrir" clip; a new clip
    // length needs new keys here and in turning.
    static const Curve c({{0, 0}, {0.08, 0.7}, {0.15, 1}, {0.6, 1}});
    return c;
}
const Curve& turning() {
    // The turn stays at 0 until 0.15 s, when the lift is complete, so the shackle has left the
    // body before it swings. At 0.4 s it has turned 0.8 * 70 = 56 degrees.
    static const Curve c({{0, 0}, {0.15, 0}, {0.4, 0.8}, {0.6, 1}});
    return c;
}

}  // namespace

const std::vector<RedPadlockMotion::ClipInfo>& RedPadlockMotion::clips() {
    static const std::vector<ClipInfo> all = {
        {"Cerrado", "candado_rojo_cerrado", 0, "the padlock shut (the animator's first state)"},
        {"Abrir", "candado_rojo_abrir", 0.6, "the red key opening the padlock"},
    };
    return all;
}

std::array<double, 3> RedPadlockMotion::position(const std::string& state, double t) {
    std::array<double, 3> p = shutPosition;
    // Only the height changes, from 0.01 shut to 0.04 open.
    if (state == "Abrir") p[1] += rise * lifting()(t);
    return p;
}

std::array<double, 3> RedPadlockMotion::rotation(const std::string& state, double t) {
    return {0, state == "Abrir" ? openAngle * turning()(t) : 0, 0};
}

nlohmann::ordered_json RedPadlockMotion::clipJson(const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{shackle, ClipWriter::Kind::Position, "", "", 3},
                                                   {shackle, ClipWriter::Kind::Rotation, "", "", 3}};
    const std::string state = clip.state;
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 30, [state](double t) {
        // The two rows returned follow the order of tracks: position first, then rotation.
        const auto p = position(state, t);
        const auto r = rotation(state, t);
        return std::vector<std::vector<double>>{{p[0], p[1], p[2]}, {r[0], r[1], r[2]}};
    });
}

nlohmann::ordered_json RedPadlockMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Cerrado";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
