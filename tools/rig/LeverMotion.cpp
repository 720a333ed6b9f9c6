/*
 * Describes the cut of each lever as one shared curve, scaled by the piece's own angle and
 * duration. clipJson hands ClipWriter a function that asks angle for the turn at a given time, and
 * controllerJson points each state at the file name that clips builds from the piece's name.
 */
#include "tools/rig/LeverMotion.h"

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// The pliers pull against the spring, then the lever snaps over and
// bounces once against its stop.
const Curve& snapping() {
    // Times and values are fractions of the piece's seconds and cutAngle. For caja_de_fusibles the
    // 1.06 key means 159 degrees at 0.36 s, past its 150 degree stop.
    static const Curve c({{0, 0}, {0.35, 0.12}, {0.5, 0.9}, {0.6, 1.06}, {0.75, 0.97}, {1.0, 1}});
    return c;
}

}  // namespace

const std::vector<LeverMotion::Piece>& LeverMotion::pieces() {
    static const std::vector<Piece> all = {
        {"caja_de_fusibles", 150, 0.6},
        {"cortador_de_electricidad", 120, 0.8},
    };
    return all;
}

std::vector<LeverMotion::ClipInfo> LeverMotion::clips(const Piece& piece) {
    return {{resting, piece.name + "_encendida", 0, "the lever up, powered (the animator's first state)"},
            {cut, piece.name + "_cortar", piece.seconds, "the pliers cutting: the lever snaps down"}};
}

double LeverMotion::angle(const Piece& piece, const std::string& state, double t) {
    // Any state but the cut holds the lever at 0, and returns before the division, so only a cut
    // needs seconds above zero.
    if (state != cut) return 0;
    return piece.cutAngle * snapping()(t / piece.seconds);
}

nlohmann::ordered_json LeverMotion::clipJson(const Piece& piece, const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{lever, ClipWriter::Kind::Rotation, "", "", 3}};
    const std::string state = clip.state;
    // The piece and state are captured by value, so the function does not lean on the caller's
    // objects.
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 30, [piece, state](double t) {
        return std::vector<std::vector<double>>{{angle(piece, state, t), 0, 0}};
    });
}

nlohmann::ordered_json LeverMotion::controllerJson(const Piece& piece, const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips(piece))
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = resting;
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
