/*
 * Computes the enemy's body pose at a time of a clip and writes the clips and their controller as
 * JSON. Each state first yields a Stance: walk and idle work theirs out from sines, while the
 * alert and the attack read theirs from keyed Channels. solve turns a Stance into a Pose by
 * copying the given angles and bending the legs until the ankles stand where the Stance puts them.
 * clipJson samples the result through pose. Forwards is +z, and a negative angle about x swings a
 * hanging limb forwards.
 */
#include "tools/rig/EnemyMotion.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Math.h"
#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::rig {

namespace {

using glm::vec3;
constexpr double pi = 3.14159265358979323846;
// Multiplying by it turns radians into degrees; dividing degrees by it, as walkAnkle does before a
// sine, goes the other way.
constexpr double toDegrees = 180 / pi;

const Skeleton& body() { return Skeleton::enemy(); }
int bone(const char* name) { return body().index(name); }

// What a clip sets at one moment: the pelvis, the angles of the upper body
// and where each ankle stands; the legs follow by solving the knee.
struct Stance {
    vec3 pelvis{0, 0.98f, 0};
    std::map<std::string, vec3> angles;  // by bone; missing bones stay straight
    vec3 ankle[2] = {{-0.09f, 0.08f, 0}, {0.09f, 0.08f, 0}};  // left, right, root space
    float footPitch[2] = {0, 0};  // the sole against the floor, degrees; toes down is positive
};

glm::quat rotationOf(const vec3& euler) { return platform::math::fromEuler(euler); }

// Thigh, knee and foot angles that put the ankle on its target (clamped to
// the leg's reach), the knee forwards.
void solveLeg(const Stance& s, int side, const vec3& pelvisEuler, EnemyMotion::Pose& pose) {
    // The law of cosines solves the leg: hip, knee and ankle form a triangle whose sides are the
    // thigh, the shin and the distance to the target. Index 0 is the left side, as in Stance.
    const char* thighs[2] = {"Muslo izquierdo", "Muslo derecho"};
    const char* shins[2] = {"Pierna izquierda", "Pierna derecha"};
    const char* feet[2] = {"Pie izquierdo", "Pie derecho"};
    const auto& bones = body().bones();
    const int thigh = bone(thighs[side]), shin = bone(shins[side]), foot = bone(feet[side]);
    // The lengths are read from the y offsets alone, so the shin and the foot must hang straight
    // down from their parents for the solution to hold.
    const double upper = -bones[static_cast<size_t>(shin)].offset.y, lower = -bones[static_cast<size_t>(foot)].offset.y;
    const glm::quat pelvisTurn = rotationOf(pelvisEuler);
    const vec3 hip = s.pelvis + pelvisTurn * bones[static_cast<size_t>(thigh)].offset;
    // The target is taken into the pelvis's own axes because the thigh's angles are relative to
    // the pelvis. This keeps the feet in place while the hips tilt or twist.
    const vec3 d = glm::inverse(pelvisTurn) * (s.ankle[side] - hip);
    // Stopping just short of full stretch keeps the knee slightly bent; the foot hangs short of a
    // target farther away than that.
    const double reach = std::min<double>(glm::length(d), 0.999 * (upper + lower));
    const double swing = std::atan2(-d.z, -d.y);
    const double spread = std::asin(std::clamp<double>(d.x / std::max<double>(glm::length(d), 1e-6), -1, 1));
    // The angle at the hip between the thigh and the line to the ankle. Taking it off the swing
    // puts the thigh ahead of that line, which is what makes the knee point forwards. The clamp
    // keeps rounding from pushing acos out of its domain.
    const double thighLead =
        std::acos(std::clamp((upper * upper + reach * reach - lower * lower) / (2 * upper * reach), -1.0, 1.0));
    const double kneeInside =
        std::acos(std::clamp((upper * upper + lower * lower - reach * reach) / (2 * upper * lower), -1.0, 1.0));
    // kneeInside is pi for a straight leg, so the shin turns by what is missing from pi: 150
    // degrees inside gives a knee turn of 30.
    const double thighX = (swing - thighLead) * toDegrees, kneeX = (pi - kneeInside) * toDegrees;
    pose[static_cast<size_t>(thigh)].euler = vec3(static_cast<float>(thighX), 0, static_cast<float>(spread * toDegrees));
    pose[static_cast<size_t>(shin)].euler = vec3(static_cast<float>(kneeX), 0, 0);
    // The turns about x higher up the leg carry the foot along, so they are subtracted to leave
    // footPitch against the floor. With the pelvis at 3, the thigh at -20 and the knee at 30, a
    // flat sole needs -13.
    pose[static_cast<size_t>(foot)].euler =
        vec3(static_cast<float>(s.footPitch[side] - (pelvisEuler.x + thighX + kneeX)), 0, 0);
}

// The legs come last: solveLeg needs the pelvis's angles already in place, and it overwrites
// whatever angles the stance gave the leg bones. An angle under a name the skeleton lacks is
// ignored.
EnemyMotion::Pose solve(const Stance& s) {
    const auto& bones = body().bones();
    EnemyMotion::Pose pose(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        pose[i].position = bones[i].offset;
        auto it = s.angles.find(bones[i].name);
        if (it != s.angles.end()) pose[i].euler = it->second;
    }
    const size_t pelvis = static_cast<size_t>(bone("Cadera"));
    pose[pelvis].position = s.pelvis;
    for (int side = 0; side < 2; ++side) solveLeg(s, side, pose[pelvis].euler, pose);
    return pose;
}

// Keyed channels of a clip: "Pecho.x" is the chest's angle about x, "pelvis.y"
// the pelvis's height, "ankleL.z" the left ankle's place along z.
class Channels {
public:
    explicit Channels(double loop) : loop_(loop) {}
    Channels& set(const std::string& channel, std::vector<std::pair<double, double>> keys) {
        // emplace keeps the first curve, so setting the same channel twice leaves the earlier keys
        // in force.
        curves_.emplace(channel, Curve(std::move(keys), loop_));
        return *this;
    }
    double operator()(const std::string& channel, double t, double fallback = 0) const {
        auto it = curves_.find(channel);
        return it == curves_.end() ? fallback : it->second(t);
    }
    // Every bone's angles, and the pelvis, ankles and feet, at a time.
    Stance stance(double t) const {
        // Only the names asked for here have an effect: a misspelt channel is stored but not read,
        // and the fallback silently takes its place. The fallbacks repeat Stance's standing pose.
        Stance s;
        for (const auto& b : body().bones()) {
            const vec3 a(static_cast<float>((*this)(b.name + ".x", t)), static_cast<float>((*this)(b.name + ".y", t)),
                         static_cast<float>((*this)(b.name + ".z", t)));
            if (a != vec3(0)) s.angles[b.name] = a;
        }
        s.pelvis = vec3(static_cast<float>((*this)("pelvis.x", t)), static_cast<float>((*this)("pelvis.y", t, 0.98)),
                        static_cast<float>((*this)("pelvis.z", t)));
        const char* names[2] = {"ankleL", "ankleR"};
        for (int side = 0; side < 2; ++side) {
            const std::string n = names[side];
            s.ankle[side] = vec3(static_cast<float>((*this)(n + ".x", t, side ? 0.09 : -0.09)),
                                 static_cast<float>((*this)(n + ".y", t, 0.08)), static_cast<float>((*this)(n + ".z", t)));
            s.footPitch[side] = static_cast<float>((*this)(n + ".pitch", t));
        }
        return s;
    }

private:
    double loop_;
    std::map<std::string, Curve> curves_;
};

using Keys = std::vector<std::pair<double, double>>;
Keys hold(double v) { return {{0, v}}; }

// --- Walking: one stride (two steps) a second, each foot planted for 60% of it.
constexpr double walkLength = 1.0;
constexpr double stanceShare = 0.6;

void walkAnkle(double phase, int side, Stance& s) {
    // Half the ground a foot covers while planted: 0.813 m per second for 0.6 s is 0.488 m, so the
    // ankle goes from 0.244 m ahead of the body to 0.244 m behind.
    const double half = EnemyMotion::walkMetresPerClipSecond * stanceShare * walkLength / 2;
    double z = 0, lift = 0, pitch = 0, heel = 0;
    if (phase < stanceShare) {
        const double p = phase;
        // The foot must move back at an even speed that matches the body's advance; easing it
        // would make the planted foot slide.
        z = half - 2 * half * (p / stanceShare);
        if (p < 0.08) pitch = -12 * (1 - p / 0.08);  // the heel lands, toes up
        if (p > 0.45) pitch = 25 * std::pow((p - 0.45) / (stanceShare - 0.45), 2);  // the heel lifts
        // Rolling onto the toes raises the ankle, by 0.063 m at the full 25 degrees. With the toes
        // up it keeps its height.
        heel = pitch > 0 ? 0.15 * std::sin(pitch / toDegrees) : 0;
    } else {
        // The swing starts where the stance ended (z at -half, pitch 25, heel 0.063 m) and ends
        // where the next one begins (z at +half, pitch -12, heel 0), so the ankle does not jump.
        // Halfway it is 0.08 + 0.09 + 0.032 = 0.202 m high.
        const double u = (phase - stanceShare) / (1 - stanceShare);
        z = -half + 2 * half * (1 - std::cos(pi * u)) / 2;
        lift = 0.09 * std::sin(pi * u);
        const double ease = u * u * (3 - 2 * u);
        pitch = 25 + (-12 - 25) * ease;
        heel = 0.15 * std::sin(25 / toDegrees) * (1 - ease);
    }
    s.ankle[side] = vec3(side ? 0.09f : -0.09f, static_cast<float>(0.08 + lift + heel), static_cast<float>(z));
    s.footPitch[side] = static_cast<float>(pitch);
}

Stance walk(double t) {
    const double phase = std::fmod(t / walkLength, 1.0);
    // The pelvis rises and falls once a step, hence the doubled rate of the third wave: its height
    // is 0.93 m at phase 0 and 0.96 m at phase 0.25.
    const double c = std::cos(2 * pi * phase), sn = std::sin(2 * pi * phase), twice = std::cos(4 * pi * phase);
    Stance s;
    // Lowest when both feet are down, highest over the planted foot.
    s.pelvis = vec3(static_cast<float>(0.02 * sn), static_cast<float>(0.945 - 0.015 * twice), 0);
    auto put = [&](const char* b, double x, double y, double z) {
        s.angles[b] = vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    };
    // The turns about y from here to the head sum to zero (-4 + 2 + 3 - 0.5 - 0.5), so the face
    // stays ahead while the trunk twists. Keep that sum when changing one of them.
    put("Cadera", 3, -4 * c, 2.5 * sn);
    put("Columna", 3, 2 * c, -1.2 * sn);
    put("Pecho", 4, 3 * c, -1.2 * sn);
    put("Cuello", -4, -0.5 * c, 0);
    put("Cabeza", -3 + 1.5 * twice, -0.5 * c, 0);
    // The free arm swings against the legs; the right one carries the blade.
    put("Brazo izquierdo", -18 * c, 0, -6);
    put("Antebrazo izquierdo", -(14 + 10 * (1 + c) / 2), 0, 0);
    put("Mano izquierda", -5, 0, 0);
    put("Brazo derecho", -12 + 9 * c, 0, 7);
    put("Antebrazo derecho", -(38 + 6 * (1 - c) / 2), 0, 0);
    put("Mano derecha", 5, 0, 0);
    // The left foot runs half a stride apart from the right, so both are planted during phases 0
    // to 0.1 and 0.5 to 0.6.
    walkAnkle(std::fmod(phase + 0.5, 1.0), 0, s);
    walkAnkle(phase, 1, s);
    return s;
}

// --- Standing still while waiting: breathing.
constexpr double idleLength = 3.0;
Stance idle(double t) {
    // One whole sine per clip, so the loop joins without a jump. The ankles stay fixed, and the
    // knees take up the pelvis's 4 mm of movement.
    const double b = std::sin(2 * pi * t / idleLength);
    Stance s;
    s.pelvis = vec3(0, static_cast<float>(0.965 + 0.004 * b), 0);
    s.angles["Columna"] = vec3(1, 0, 0);
    s.angles["Pecho"] = vec3(static_cast<float>(2 + 1.2 * b), 0, 0);
    s.angles["Cabeza"] = vec3(static_cast<float>(-4 + b), 0, 0);
    s.angles["Brazo izquierdo"] = vec3(-4, 0, -7);
    s.angles["Antebrazo izquierdo"] = vec3(static_cast<float>(-12 - 2 * b), 0, 0);
    s.angles["Brazo derecho"] = vec3(-10, 0, 8);
    s.angles["Antebrazo derecho"] = vec3(-30, 0, 0);
    s.ankle[0] = vec3(-0.1f, 0.08f, 0);
    s.ankle[1] = vec3(0.1f, 0.08f, 0);
    return s;
}

// --- At a door and on the alert: feet apart, the blade ready, looking
// one way and the other.
constexpr double alertLength = 4.0;
const Channels& alertChannels() {
    static const Channels c = [] {
        Channels k(alertLength);
        const double breath = 2;
        k.set("pelvis.y", {{0, 0.95}, {1, 0.955}, {2, 0.95}, {3, 0.955}});
        // Neck, head and chest turn the same way together, 30 + 15 + 10 = 55 degrees to each side.
        // The last keys at 3.4 leave 0.6 s to return to the first ones as the loop closes.
        k.set("Cuello.y", {{0, 0}, {0.8, 30}, {1.8, 30}, {2.6, -30}, {3.4, -30}});
        k.set("Cabeza.y", {{0, 0}, {0.9, 15}, {1.8, 15}, {2.7, -15}, {3.4, -15}});
        k.set("Cabeza.x", {{0, -5}, {1.3, -8}, {2.2, -2}, {3.1, -8}});
        k.set("Pecho.y", {{0, 0}, {0.9, 10}, {1.8, 10}, {2.7, -10}, {3.4, -10}});
        // The loop must hold a whole number of breaths, here two of 2 s, or the chest would jump
        // at the seam.
        k.set("Pecho.x", {{0, 4}, {breath / 2, 5.5}, {breath, 4}, {breath * 1.5, 5.5}});
        k.set("Columna.x", hold(3));
        k.set("Brazo derecho.x", hold(-25));
        k.set("Brazo derecho.z", hold(10));
        k.set("Antebrazo derecho.x", hold(-55));
        k.set("Mano derecha.x", hold(-10));
        k.set("Brazo izquierdo.x", {{0, -5}, {2, -8}});
        k.set("Brazo izquierdo.z", hold(-8));
        k.set("Antebrazo izquierdo.x", hold(-20));
        k.set("ankleL.x", hold(-0.12));
        k.set("ankleL.z", hold(0.06));
        k.set("ankleR.x", hold(0.12));
        k.set("ankleR.z", hold(-0.06));
        return k;
    }();
    return c;
}

// --- The attack: the blade goes up behind his head, comes down and
// through, and up again while the state lasts.
constexpr double attackLength = 1.4;
const Channels& attackChannels() {
    static const Channels c = [] {
        Channels k(attackLength);
        // Ready, wound up, striking, through.
        auto beats = [](double ready, double wound, double strike, double through) {
            return Keys{{0, ready}, {0.45, wound}, {0.62, strike}, {0.78, through}};
        };
        // At -180 the arm would point straight up, so -195 carries it behind the head before it
        // drops 125 degrees in the strike.
        k.set("Brazo derecho.x", beats(-50, -195, -70, 15));
        k.set("Brazo derecho.z", beats(10, 25, 5, 0));
        k.set("Antebrazo derecho.x", beats(-70, -110, -15, -25));
        k.set("Mano derecha.x", beats(10, -30, 20, 30));
        k.set("Pecho.x", beats(5, -8, 15, 22));
        k.set("Pecho.y", beats(-5, -20, 10, 15));
        k.set("Columna.x", beats(3, -5, 10, 15));
        k.set("Columna.y", beats(0, -8, 5, 8));
        k.set("Brazo izquierdo.x", beats(-30, -55, -15, 0));
        k.set("Brazo izquierdo.z", hold(-15));
        k.set("Antebrazo izquierdo.x", beats(-40, -60, -30, -25));
        k.set("Cuello.x", beats(-2, -5, 3, 5));
        k.set("Cabeza.x", beats(-3, -10, 5, 10));
        k.set("pelvis.y", beats(0.93, 0.95, 0.9, 0.88));
        k.set("Cadera.x", beats(0, -3, 5, 8));
        k.set("ankleL.x", hold(-0.12));
        k.set("ankleL.z", hold(0.15));
        k.set("ankleR.x", hold(0.12));
        k.set("ankleR.z", hold(-0.18));
        return k;
    }();
    return c;
}

}  // namespace

const std::vector<EnemyMotion::ClipInfo>& EnemyMotion::clips() {
    // The state names must match those tested in pose, where an unknown name gives the idle
    // stance.
    static const std::vector<ClipInfo> all = {
        {"Quieto", "psicopata_quieto", idleLength, true, -1, "waiting, before the first state: breathing"},
        {"Caminar", "psicopata_caminar", walkLength, true, 0, "walking: patrol, chase, after a door"},
        {"Alerta", "psicopata_alerta", alertLength, true, 1, "the door pause and the alert: looking around"},
        {"Atacar", "psicopata_atacar", attackLength, true, 2, "the attack: raising and swinging the blade"},
    };
    return all;
}

EnemyMotion::Pose EnemyMotion::pose(const std::string& state, double t) {
    if (state == "Caminar") return solve(walk(t));
    if (state == "Alerta") return solve(alertChannels().stance(t));
    if (state == "Atacar") return solve(attackChannels().stance(t));
    return solve(idle(t));
}

nlohmann::ordered_json EnemyMotion::clipJson(const ClipInfo& clip) {
    const Skeleton& s = body();
    std::vector<ClipWriter::Track> tracks;
    // Two tracks a bone, position then rotation; the sampler below must push its values in this
    // same order.
    for (size_t i = 0; i < s.bones().size(); ++i) {
        const std::string path = s.path(static_cast<int>(i));
        tracks.push_back({path, ClipWriter::Kind::Position, "", "", 3});
        tracks.push_back({path, ClipWriter::Kind::Rotation, "", "", 3});
    }
    const std::string state = clip.state;
    const double length = clip.length;
    return ClipWriter::write(tracks, clip.length, clip.loop, 1.0 / 20, [state, length, &s](double t) {
        // A loop's end is its start, to the last digit.
        const Pose p = pose(state, t >= length ? 0 : t);
        std::vector<std::vector<double>> v;
        for (size_t i = 0; i < s.bones().size(); ++i) {
            v.push_back({p[i].position.x, p[i].position.y, p[i].position.z});
            v.push_back({p[i].euler.x, p[i].euler.y, p[i].euler.z});
        }
        return v;
    });
}

nlohmann::ordered_json EnemyMotion::controllerJson(const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    nlohmann::ordered_json transitions = nlohmann::ordered_json::array();
    for (const ClipInfo& c : clips()) {
        states.push_back({{"name", c.state}, {"clip", clipFolder + "/" + c.file + ".clip.json"}});
        // Quieto has no transition into it, so once another state has begun the controller does
        // not return to it.
        if (c.estado < 0) continue;
        transitions.push_back({{"from", "*"},
                               {"to", c.state},
                               {"conditions", {{{"parameter", "Estado"}, {"is", "equals"}, {"value", c.estado}}}},
                               {"fade", c.estado == 2 ? 0.15 : 0.25}});
    }
    nlohmann::ordered_json out;
    // Until the first state gives "Estado", he stands and breathes.
    out["parameters"] = {{"Estado", -1}};
    out["defaultState"] = "Quieto";
    out["states"] = std::move(states);
    out["transitions"] = std::move(transitions);
    return out;
}

}  // namespace tools::rig
