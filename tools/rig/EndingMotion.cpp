#include "tools/rig/EndingMotion.h"

#include <cmath>

#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

// The front door stands at z = -7 with the house at larger z; facing out of
// the house is a turn of 180 degrees about y. Eyes at 1.55 m.
constexpr double eye = 1.55;
constexpr double insideDoor = -5.9;
constexpr double outsideDoor = -10.5;
constexpr double farAway = -24;

// Through the door with the woman in his arms: a pause, a slow walk that
// gathers pace, then a stop on the path outside.
const Curve& walkOut() {
    static const Curve c({{0, 0}, {1.5, 0}, {3.0, 0.2}, {5.5, 0.75}, {7.0, 1}});
    return c;
}
// Looking down at her, then up at the way out.
const Curve& walkPitch() {
    static const Curve c({{0, 22}, {1.5, 22}, {3.5, 8}, {7.0, 4}, {9.0, 4}});
    return c;
}
// Running from the house, then a stop and a turn to look back at it.
const Curve& runAway() {
    static const Curve c({{0, 0}, {1.0, 0.08}, {6.0, 0.8}, {8.0, 1}});
    return c;
}
const Curve& lookBack() {
    static const Curve c({{0, 180}, {8.0, 180}, {9.5, 90}, {11.0, 0}, {12.0, 0}});
    return c;
}

double lerp(double a, double b, double f) { return a + (b - a) * f; }

}  // namespace

const std::vector<EndingMotion::ClipInfo>& EndingMotion::clips() {
    static const std::vector<ClipInfo> all = {
        {"Reposo", "camara_final_reposo", 0, "the camera as the player holds it (the animator's first state)"},
        {"Cinematica_1", "camara_final_cinematica", 9, "carrying the woman out; the screen goes black, the exit starts"},
        {"CamaraEscapar", "camara_final_escapar", 12, "the run away from the house, played by the exit"},
    };
    return all;
}

EndingMotion::Pose EndingMotion::pose(const std::string& state, double t) {
    Pose p;
    if (state == "Cinematica_1") {
        const double f = walkOut()(t);
        // A step's bob once he walks.
        const double bob = 0.025 * f * (1 - f) * 4 * std::sin(t * 2 * M_PI * 0.9);
        p.position = {0, eye + bob, lerp(insideDoor, outsideDoor, f)};
        p.rotation = {walkPitch()(t), 180, 0};
    } else if (state == "CamaraEscapar") {
        const double f = runAway()(t);
        const double running = t < 8 ? 1 : 0;
        const double bob = 0.05 * running * std::sin(t * 2 * M_PI * 1.6);
        p.position = {0, eye + bob, lerp(outsideDoor, farAway, f)};
        p.rotation = {2, lookBack()(t), 0};
    }
    return p;
}

bool EndingMotion::exitActive(const std::string& state, double t) {
    if (state == "Cinematica_1") return t >= exitAt;
    // The run keeps the exit on: a state leaves what it does not key at the
    // camera's first pose, where the exit is off.
    return state == "CamaraEscapar";
}

nlohmann::ordered_json EndingMotion::clipJson(const ClipInfo& clip) {
    nlohmann::ordered_json out;
    if (clip.length <= 0) {
        // The resting state keys nothing: the player's look turns the camera.
        out["length"] = 0;
        out["tracks"] = nlohmann::ordered_json::array();
        return out;
    }
    const std::vector<ClipWriter::Track> tracks = {{"", ClipWriter::Kind::Position, "", "", 3},
                                                   {"", ClipWriter::Kind::Rotation, "", "", 3},
                                                   {exitObject, ClipWriter::Kind::Active, "", "", 1}};
    const std::string state = clip.state;
    out = ClipWriter::write(tracks, clip.length, false, 1.0 / 20, [state](double t) {
        const Pose p = pose(state, t);
        return std::vector<std::vector<double>>{{p.position.begin(), p.position.end()},
                                                {p.rotation.begin(), p.rotation.end()},
                                                {exitActive(state, t) ? 1.0 : 0.0}};
    });
    if (state == "Cinematica_1")
        out["events"] = nlohmann::ordered_json::array({{{"t", blackScreenAt}, {"method", blackScreenMethod}}});
    return out;
}

nlohmann::ordered_json EndingMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Reposo";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
