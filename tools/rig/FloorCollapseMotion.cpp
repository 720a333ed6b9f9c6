#include "tools/rig/FloorCollapseMotion.h"

#include <algorithm>
#include <cmath>

#include "tools/rig/ClipWriter.h"

namespace tools::rig {

namespace {

struct Piece {
    double delay;         // seconds after the first piece
    double spread[2];     // how far it lands from where it lay, x and z
    double tumble[3];     // its final Euler angles, degrees
};

// Each board its own way, so they do not fall as one slab.
constexpr Piece pieces[FloorCollapseMotion::pieceCount] = {
    {0.00, {-0.12, -0.10}, {6, 35, -4}},
    {0.06, {0.14, -0.08}, {-5, -20, 7}},
    {0.03, {-0.10, 0.15}, {4, 70, 5}},
    {0.09, {0.12, 0.12}, {-7, -45, -3}},
};

// Seconds a piece takes to fall the whole drop from rest.
double fallTime() { return std::sqrt(2 * (FloorCollapseMotion::drop) / FloorCollapseMotion::gravity); }

std::array<double, 3> restPosition(int i) {
    const double q = FloorCollapseMotion::holeSide / 4;
    return {(i % 2 == 0) ? -q : q, 0, (i / 2 == 0) ? -q : q};
}

// 0 until the piece lets go, 1 once it has landed.
double progress(int i, double t) {
    const double s = (t - pieces[i].delay) / fallTime();
    return std::clamp(s, 0.0, 1.0);
}

}  // namespace

std::string FloorCollapseMotion::pieceName(int i) { return "Trozo " + std::to_string(i + 1); }

const std::vector<FloorCollapseMotion::ClipInfo>& FloorCollapseMotion::clips() {
    static const double landed = fallTime() + pieces[3].delay + 0.2;
    static const std::vector<ClipInfo> all = {
        {"Entero", "suelo_derrumbe_entero", 0, "the floor whole (the animator's first state)"},
        {"Caer", "suelo_derrumbe_caer", std::round(landed * 100) / 100, "the floor's boards falling a storey"},
    };
    return all;
}

std::array<double, 3> FloorCollapseMotion::position(const std::string& state, int piece, double t) {
    std::array<double, 3> p = restPosition(piece);
    if (state != "Caer") return p;
    const double s = progress(piece, t);
    // Free fall: the height goes with the square of the time.
    p[1] -= (drop - thickness) * s * s;
    p[0] += pieces[piece].spread[0] * s;
    p[2] += pieces[piece].spread[1] * s;
    return p;
}

std::array<double, 3> FloorCollapseMotion::rotation(const std::string& state, int piece, double t) {
    if (state != "Caer") return {0, 0, 0};
    const double s = progress(piece, t);
    // Tipping over the edge first, then turning as it falls, flat again on landing.
    const double tip = std::sin(s * 3.14159265358979) * 25;
    const auto& end = pieces[piece].tumble;
    return {end[0] * s + (piece % 2 == 0 ? tip : -tip), end[1] * s, end[2] * s};
}

nlohmann::ordered_json FloorCollapseMotion::clipJson(const ClipInfo& clip) {
    std::vector<ClipWriter::Track> tracks;
    for (int i = 0; i < pieceCount; ++i) {
        tracks.push_back({pieceName(i), ClipWriter::Kind::Position, "", "", 3});
        tracks.push_back({pieceName(i), ClipWriter::Kind::Rotation, "", "", 3});
    }
    const std::string state = clip.state;
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 30, [state](double t) {
        std::vector<std::vector<double>> values;
        for (int i = 0; i < pieceCount; ++i) {
            const auto p = position(state, i, t);
            const auto r = rotation(state, i, t);
            values.push_back({p[0], p[1], p[2]});
            values.push_back({r[0], r[1], r[2]});
        }
        return values;
    });
}

nlohmann::ordered_json FloorCollapseMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Entero";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
