#include "tools/rig/HingedLidMotion.h"

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// A quick pull that slows to a stop, then a small settle.
const Curve& opening() {
    static const Curve c({{0, 0}, {0.15, 0.1}, {0.6, 0.75}, {1.0, 1.03}, {1.2, 1}});
    return c;
}

constexpr const char* abrir = "Abrir";

}  // namespace

const std::vector<HingedLidMotion::Piece>& HingedLidMotion::pieces() {
    // The safe's door swings its free edge outwards (toward +z); the lid
    // tips up and just back past the vertical so it stays open without reaching the wall behind.
    static const std::vector<Piece> all = {
        {"caja_fuerte", "Puerta", 1, -110, 1.2},
        {"baul", "Tapa", 0, -95, 1.2},
    };
    return all;
}

std::vector<HingedLidMotion::ClipInfo> HingedLidMotion::clips(const Piece& piece) {
    return {{"Cerrada", piece.name + "_cerrada", 0}, {abrir, piece.name + "_abrir", piece.seconds}};
}

double HingedLidMotion::angle(const Piece& piece, const std::string& state, double t) {
    if (state != abrir) return 0;
    return piece.openAngle * opening()(t * 1.2 / piece.seconds);
}

nlohmann::ordered_json HingedLidMotion::clipJson(const Piece& piece, const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{piece.child, ClipWriter::Kind::Rotation, "", "", 3}};
    const std::string state = clip.state;
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 20, [piece, state](double t) {
        std::vector<double> euler{0, 0, 0};
        euler[static_cast<size_t>(piece.axis)] = angle(piece, state, t);
        return std::vector<std::vector<double>>{euler};
    });
}

nlohmann::ordered_json HingedLidMotion::controllerJson(const Piece& piece, const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips(piece))
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Cerrada";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
