#include "tools/rig/PlayerMotion.h"

#include <cmath>
#include <map>

#include "platform/core/Math.h"
#include "tools/common/SeededRandom.h"
#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

using glm::vec3;
using Keys = std::vector<std::pair<double, double>>;

// Where the camera should be (its offset from where it rests) and how it is
// turned; the torso is then placed so the camera lands there.
struct View {
    Curve dx, dy, dz, pitch, yaw, roll;
};

Curve still() { return Curve({{0, 0}}); }

// Caught standing: a jolt, the knees give, he falls on his side and lies
// there until the lost hour takes him away; he is back on his feet only
// after the eyelids have closed on the game over.
View morir() {
    return View{Curve({{0, 0}, {0.25, 0}, {0.9, 0.05}, {1.35, 0.25}, {5.0, 0.25}, {5.5, 0}}),
                Curve({{0, 0}, {0.25, 0.02}, {0.9, -0.65}, {1.35, -1.33}, {1.45, -1.30}, {1.55, -1.33}, {5.0, -1.33}, {5.5, 0}}),
                Curve({{0, 0}, {0.25, -0.05}, {0.9, 0.1}, {1.35, 0.15}, {5.0, 0.15}, {5.5, 0}}),
                Curve({{0, 0}, {0.25, -8}, {0.9, 15}, {1.35, 5}, {5.0, 5}, {5.5, 0}}),
                Curve({{0, 0}, {0.9, 10}, {1.35, 20}, {5.0, 20}, {5.5, 0}}),
                Curve({{0, 0}, {0.25, 0}, {0.9, 20}, {1.35, 75}, {1.45, 70}, {1.55, 75}, {5.0, 75}, {5.5, 0}})};
}

// Caught crouching: already low, he pitches forward onto his side.
View morir2() {
    return View{Curve({{0, 0}, {0.2, 0}, {0.8, -0.15}, {5.0, -0.15}, {5.5, 0}}),
                Curve({{0, 0}, {0.2, 0.03}, {0.8, -0.55}, {0.9, -0.52}, {1.0, -0.55}, {5.0, -0.55}, {5.5, 0}}),
                Curve({{0, 0}, {0.2, -0.04}, {0.8, 0.25}, {5.0, 0.25}, {5.5, 0}}),
                Curve({{0, 0}, {0.2, -10}, {0.8, 30}, {5.0, 30}, {5.5, 0}}),
                Curve({{0, 0}, {0.8, -15}, {5.0, -15}, {5.5, 0}}),
                Curve({{0, 0}, {0.2, 0}, {0.8, -70}, {0.9, -65}, {1.0, -70}, {5.0, -70}, {5.5, 0}})};
}

// The current shakes him for a second and a half, then he drops on his
// back, twitches twice and lies still.
constexpr double shockEnd = 1.6;
View electrocutar() {
    tools::SeededRandom random(tools::SeededRandom::seedFor("Electrocutar", 0));
    Keys pitch{{0, 0}}, yaw{{0, 0}}, roll{{0, 0}}, lift{{0, 0}};
    for (double t = 1.0 / 15; t < shockEnd; t += 1.0 / 15) {
        pitch.push_back({t, random.bipolar() * 6});
        yaw.push_back({t, random.bipolar() * 5});
        roll.push_back({t, random.bipolar() * 7});
        lift.push_back({t, 0.03 + random.bipolar() * 0.015});
    }
    pitch.insert(pitch.end(), {{2.3, -60}, {2.8, -55}, {2.9, -60}, {3.6, -57}, {3.7, -60}, {5.5, -60}, {6.0, 0}});
    yaw.insert(yaw.end(), {{2.3, 10}, {5.5, 10}, {6.0, 0}});
    roll.insert(roll.end(), {{2.3, 20}, {2.8, 24}, {2.9, 20}, {5.5, 20}, {6.0, 0}});
    lift.insert(lift.end(), {{2.3, -1.3}, {5.5, -1.3}, {6.0, 0}});
    return View{Curve({{0, 0}}), Curve(lift), Curve({{0, 0}, {shockEnd, 0}, {2.3, -0.2}, {5.5, -0.2}, {6.0, 0}}),
                Curve(pitch), Curve(yaw), Curve(roll)};
}

// Waking up locked in: sitting on the floor, head down; he looks up, one way
// and the other, and gets up just before he can walk again.
View examinar() {
    return View{still(),
                Curve({{0, -0.85}, {1.5, -0.85}, {4.5, -0.8}, {6.5, 0}, {7.5, 0}}),
                Curve({{0, 0.1}, {4.5, 0.1}, {6.5, 0}}),
                Curve({{0, 35}, {1.5, 30}, {2.4, 5}, {3.3, 0}, {4.5, 10}, {5.5, 5}, {7.5, 0}}),
                Curve({{0, 0}, {1.5, 0}, {2.6, 50}, {3.2, 50}, {4.3, -50}, {4.9, -50}, {6.2, 0}, {7.5, 0}}),
                Curve({{0, 12}, {1.5, 8}, {2.6, 3}, {4.3, -3}, {6.2, 0}})};
}

const std::map<std::string, View>& views() {
    static const std::map<std::string, View> all = {
        {"Morir", morir()}, {"Morir_2", morir2()}, {"Electrocutar", electrocutar()}, {"Examinar", examinar()}};
    return all;
}

}  // namespace

const std::vector<PlayerMotion::ClipInfo>& PlayerMotion::clips() {
    static const std::vector<ClipInfo> all = {
        {"Neutro", "jugador_neutro", 0, standingEye, "the body at rest (the animator's first state)"},
        {"Morir", "jugador_morir", 5.5, standingEye, "caught standing: falls on his side"},
        {"Morir_2", "jugador_morir_2", 5.5, crouchingEye, "caught crouching: pitches forward"},
        {"Electrocutar", "jugador_electrocutar", 6.0, standingEye, "shaken by the current, drops on his back"},
        {"Examinar", "jugador_examinar", 7.5, standingEye, "waking up locked in: looks around, stands up"},
    };
    return all;
}

nlohmann::ordered_json PlayerMotion::clipJson(const ClipInfo& clip) {
    const std::vector<ClipWriter::Track> tracks = {{animated, ClipWriter::Kind::Position, "", "", 3},
                                                   {animated, ClipWriter::Kind::Rotation, "", "", 3}};
    auto found = views().find(clip.state);
    const View* view = found == views().end() ? nullptr : &found->second;
    const double eye = clip.eyeHeight;
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 30, [view, eye](double t) {
        vec3 offset(0), euler(0);
        if (view) {
            offset = vec3(static_cast<float>(view->dx(t)), static_cast<float>(view->dy(t)), static_cast<float>(view->dz(t)));
            euler = vec3(static_cast<float>(view->pitch(t)), static_cast<float>(view->yaw(t)), static_cast<float>(view->roll(t)));
        }
        // The camera rests at eye height over the torso; put the torso where
        // the turned camera lands on its target.
        const vec3 eyeAt(0, static_cast<float>(eye), 0);
        const vec3 torso = eyeAt + offset - platform::math::fromEuler(euler) * eyeAt;
        return std::vector<std::vector<double>>{{torso.x, torso.y, torso.z}, {euler.x, euler.y, euler.z}};
    });
}

nlohmann::ordered_json PlayerMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips())
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
    nlohmann::ordered_json out;
    out["defaultState"] = "Neutro";
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::rig
