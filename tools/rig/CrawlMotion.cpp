/*
 * Computes the crawl from two functions of time: lowering says how far down the view is, from 0 to
 * about 1, and stride gives the rocking. Position and rotation combine them per state, clipJson
 * samples both into a clip, and controllerJson lists the states with the clip paths.
 */
#include "tools/rig/CrawlMotion.h"

#include <cmath>

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// Down fast, held low while the glide lasts (1.2 s), up again by restAt.
const Curve& lowering() {
    static const Curve c({{0, 0}, {0.2, 0.97}, {0.25, 1}, {1.0, 1}, {1.05, 0.97}, {CrawlMotion::restAt, 0}});
    return c;
}

// Two crawling strides: the view bobs and nods with each hand put down.
double stride(double t) {
    constexpr double pi = 3.14159265358979323846;
    if (t < 0.22 || t > 1.05) return 0;
    // Two full sine waves in 0.83 s. The sine is zero at both ends of the window, so cutting it
    // off there causes no jump.
    return std::sin((t - 0.22) / (1.05 - 0.22) * 4 * pi);
}

}  // namespace

const std::vector<CrawlMotion::ClipInfo>& CrawlMotion::clips() {
    static const std::vector<ClipInfo> all = {
        {"Quieto", "pasar_quieto", 0, "standing at rest (the animator's first state)"},
        {"Pasar", "pasar_agujero", 1.5, "crawling through a hole while the player glides through it"},
    };
    // The file names carry no extension; controllerJson adds the folder and ".clip.json", so the
    // written clips must be named to match.
    return all;
}

std::array<double, 3> CrawlMotion::position(const std::string& state, double t) {
    if (state != "Pasar") return {0, 0, 0};
    const double low = lowering()(t);
    // The absolute value makes four upward bobs out of two waves. At a peak with low at 1, y is
    // -0.85 + 0.04 = -0.81. Scaling by low ties the bob to the duck.
    return {0, -duck * low + bob * std::abs(stride(t)) * low, 0};
}

std::array<double, 3> CrawlMotion::rotation(const std::string& state, double t) {
    if (state != "Pasar") return {0, 0, 0};
    return {nod * stride(t) * lowering()(t), 0, 0};
}

nlohmann::ordered_json CrawlMotion::clipJson(const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{"", ClipWriter::Kind::Position, "", "", 3},
                                                   {"", ClipWriter::Kind::Rotation, "", "", 3}};
    const std::string state = clip.state;
    // The lists must follow the order of the tracks above, position and then rotation.
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 30, [state](double t) {
        const auto p = position(state, t);
        const auto r = rotation(state, t);
        return std::vector<std::vector<double>>{{p[0], p[1], p[2]}, {r[0], r[1], r[2]}};
    });
}

nlohmann::ordered_json CrawlMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    // Must equal a state name in clips().
    out["defaultState"] = "Quieto";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
