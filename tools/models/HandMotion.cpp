/*
 * Makes the animation clips and animator descriptions, as JSON, for the items held in the player's
 * hands. clips() expands the controller table into one entry per state, and clipJson turns such an
 * entry into keys by asking pose() for the item's place at each moment. pose() starts from the
 * resting place held() gives for the model and adds an offset scaled by a curve chosen by the
 * state's name. The length, the description and the motion are each picked by that same name, so a
 * new kind of state has to be added to lengthOf, useOf and pose together, or it is treated as
 * taking an item.
 */
#include "tools/models/HandMotion.h"

#include <cmath>

#include "platform/core/Math.h"
#include "tools/common/SeededRandom.h"
#include "tools/models/ItemShapes.h"
#include "tools/rig/ClipWriter.h"
#include "tools/rig/Curve.h"

namespace tools::models {

namespace {

using glm::quat;
using glm::vec3;
using rig::ClipWriter;
using rig::Curve;

const vec3 xAxis(1, 0, 0), yAxis(0, 1, 0), zAxis(0, 0, 1);

struct Turn {
    vec3 axis;
    float degrees;
};

// Where "Modelo" sits in its model while held, and how the item is turned
// from the pose it lies in: turns applied one after the other about the
// model's own axes (the view looks along +z, +y is up).
struct Held {
    vec3 position;
    std::vector<Turn> turns;
};

// Each new turn is multiplied on the left, so it acts about the fixed axes and not the already
// turned ones, and the order matters: 90 about y then 90 about x takes +z to +x and leaves it
// there, while the other order ends at -y. An empty list gives no rotation.
quat turned(const std::vector<Turn>& turns) {
    quat q(1, 0, 0, 0);
    for (const Turn& t : turns) q = glm::angleAxis(glm::radians(t.degrees), t.axis) * q;
    return q;
}

// The first line matches any name that begins with "llave", so all the keys share one pose. A name
// that matches nothing, the empty one included, falls through to the bottles' pose.
Held held(const std::string& model) {
    if (model.rfind("llave", 0) == 0) return {{0, 0.01f, 0.02f}, {{yAxis, -90}, {xAxis, -30}, {yAxis, -15}}};
    if (model == "martillo") return {{0, -0.03f, 0.04f}, {{zAxis, 90}, {yAxis, -70}, {xAxis, 15}}};
    if (model == "pinza" || model == "tenaza") return {{0, 0.03f, 0.03f}, {{yAxis, -90}, {xAxis, -70}, {yAxis, -15}}};
    if (model == "codigo") return {{-0.1f, 0.07f, 0}, {{xAxis, -75}, {yAxis, -8}}};
    if (model == "caja_de_madera") return {{-0.2f, -0.07f, 0.2f}, {{yAxis, -8}}};
    if (model == "escopeta") return {{-0.06f, -0.02f, 0.2f}, {{yAxis, -2}, {xAxis, -2}}};
    if (model == "mano") return {{-0.04f, 0.01f, 0.13f}, {{xAxis, -10}, {yAxis, -15}, {zAxis, -15}}};
    if (model == "soplete") return {{-0.02f, -0.1f, 0.05f}, {{yAxis, -10}, {xAxis, 8}}};
    if (model == "bambu") return {{0, -0.0135f, -0.25f}, {}};
    return {{-0.02f, -0.1f, 0.04f}, {{xAxis, 10}, {zAxis, -12}}};  // the bottles
}

// Taking: the item comes up from below the view, tipped towards the player,
// overshoots a little and settles.
const Curve& rise() {
    // The value is the share of the offset still to go: 1 is fully below the view, 0 is the held
    // pose. At -0.05 the item is past its place: pose() multiplies by -0.26 on y, which puts it
    // 0.013 too high.
    static const Curve c({{0, 1}, {0.3, -0.05}, {0.5, 0}});
    return c;
}
// Grabbing a bone: the hand lunges forward and closes on it.
const Curve& lunge() {
    // Negative values push past the rest pose: at 0.15 s, -0.35 times the -0.12 on z puts the hand
    // 0.042 forward of it.
    static const Curve c({{0, 1}, {0.15, -0.35}, {0.35, 0}});
    return c;
}
// A shot: the kick and the slower return.
const Curve& kick() {
    // Here 0 is the held pose and 1 the full kick, so the clip starts and ends at rest.
    static const Curve c({{0, 0}, {0.05, 1}, {0.25, 0.35}, {0.7, 0}});
    return c;
}
// Cutting: the torch goes forward to the lock, holds while the flame cuts
// and comes back when the two seconds of the cut are over.
constexpr double cutLength = 2.6;
const Curve& reach() {
    // The last key uses the clip's own length, so the torch is back at rest just as the clip ends.
    static const Curve c({{0, 0}, {0.3, 1}, {2.2, 1}, {cutLength, 0}});
    return c;
}
const Curve& withdraw() {
    // Starts at 1, the value reach() holds during the cut, so a cut given up in that stretch
    // continues from where the torch is.
    static const Curve c({{0, 1}, {0.45, 0}});
    return c;
}

// What a clip sets at one moment.
struct Pose {
    vec3 position{0};
    quat rotation{1, 0, 0, 0};
    bool flame = false;
    float flameLength = 1;
    bool flash = false;
};

// Small quick shakes of the torch and its flame, the same on every run.
double tremble(double t, int channel) {
    // The generator is seeded anew on every call, so a channel gets the same three sines whatever
    // t is, and the result is one smooth curve over time. A generator kept between calls would
    // draw new sines for each moment and the motion would jump. Each sine is divided by 3, so the
    // sum stays within -1 and 1.
    tools::SeededRandom random(tools::SeededRandom::seedFor("C_Soplete", channel));
    // A sum of a few sines of random phase and pitch.
    double v = 0;
    for (int k = 0; k < 3; ++k) {
        const double f = random.range(5, 13), phase = random.range(0, 6.283185307);
        v += std::sin(f * 6.283185307 * t + phase) / 3;
    }
    return v;
}

Pose pose(const std::string& model, const std::string& state, double t) {
    const Held h = held(model);
    Pose p;
    p.position = h.position;
    const quat rest = turned(h.turns);
    p.rotation = rest;
    // The extra turns go on after the resting rotation, about the model's axes. The move is added
    // to the held position as it is, not rotated. With a factor of 0 both vanish and the rest pose
    // is left.
    auto offset = [&](const vec3& move, const std::vector<Turn>& extra) {
        p.position = h.position + move;
        p.rotation = turned(extra) * rest;
    };
    if (state == HandMotion::restState) return p;
    if (state == "E_Agarrar") {
        const float k = static_cast<float>(lunge()(t));
        offset(vec3(0, -0.15f, -0.12f) * k, {{xAxis, 25 * k}});
    } else if (state == "D_Escopeta") {
        const float k = static_cast<float>(kick()(t));
        // A negative turn about x raises the end that points along +z, so the barrel tips up while
        // the gun moves back.
        offset(vec3(0, 0.02f, -0.09f) * k, {{xAxis, -14 * k}, {zAxis, 3 * k}});
        // Lit from the first moment until just after the kick's peak at 0.05 s.
        p.flash = t < 0.06;
    } else if (state == "C_Soplete" || state == "S_Soplete") {
        const bool cutting = state == "C_Soplete";
        // Both states share one offset, with 1 meaning at the lock; only the curve differs.
        const float k = static_cast<float>(cutting ? reach()(t) : withdraw()(t));
        vec3 shake(0);
        // The shake appears only in the nearer half of the way to the lock and grows with k, up to
        // 0.0025 on each of x and y. Giving up a cut has none.
        if (cutting && k > 0.5f)
            shake = vec3(static_cast<float>(tremble(t, 0)), static_cast<float>(tremble(t, 1)), 0) * 0.0025f * k;
        offset(vec3(-0.06f, 0.07f, 0.14f) * k + shake, {{xAxis, -6 * k}, {yAxis, 12 * k}});
        // The flame lights halfway through the 0.3 s reach and goes out 0.1 s after the torch
        // starts back at 2.2 s.
        p.flame = cutting && t >= 0.15 && t < 2.3;
        // Runs between 0.82 and 1.18. Channel 2 keeps the flicker independent of the shake's
        // channels 0 and 1.
        p.flameLength = static_cast<float>(1 + 0.18 * tremble(t * 1.7, 2));
    } else {
        // Every "E_" state: taking an item.
        const float k = static_cast<float>(rise()(t));
        offset(vec3(0, -0.26f, -0.06f) * k, {{xAxis, 40 * k}, {zAxis, -15 * k}});
    }
    return p;
}

// Each length must match the last key of the curve pose() uses for the state, such as 0.35 for
// lunge() and 0.5 for rise(). A shorter one would end the clip before the item reaches its rest
// pose.
double lengthOf(const std::string& state) {
    if (state == HandMotion::restState) return 0;
    if (state == "E_Agarrar") return 0.35;
    if (state == "D_Escopeta") return 0.7;
    if (state == "C_Soplete") return cutLength;
    if (state == "S_Soplete") return 0.45;
    return 0.5;
}

std::string useOf(const std::string& state) {
    if (state == HandMotion::restState) return "held still (the animator's first state)";
    if (state == "E_Agarrar") return "grabbing a bone";
    if (state == "D_Escopeta") return "the shot's kick and the muzzle flash";
    if (state == "C_Soplete") return "cutting: forward to the lock, the flame lit for the two seconds of the cut";
    if (state == "S_Soplete") return "a cut given up: back from the lock, the flame out";
    return "taking the item: up from below the view";
}

// Used both for the clip list and for the animator's references, so the two agree: "mano_pinza"
// and "E_Pinza" give "mano_pinza_E_Pinza.clip.json".
std::string clipFile(const std::string& controller, const std::string& state) {
    return controller + "_" + state + ".clip.json";
}

// An unknown model or anchor gives the origin and no error, so a misspelt name shows only as a
// flame or flash in the wrong place.
vec3 anchor(const std::string& model, const std::string& name) {
    const ItemShapes::Model* m = ItemShapes::find(model);
    if (!m) return vec3(0);
    auto it = m->anchors.find(name);
    return it == m->anchors.end() ? vec3(0) : it->second;
}

}  // namespace

// Every list has to include restState, because controllerJson names it as the default state of
// every animator.
const std::vector<HandMotion::Controller>& HandMotion::controllers() {
    static const std::vector<Controller> all = {
        {"mano_bambu", "bambu", {restState, "E_Bambu"}},
        {"mano_martillo", "martillo", {restState, "E_Martillo"}},
        {"mano_pinza", "pinza", {restState, "E_Pinza"}},
        {"mano_codigo", "codigo", {restState, "E_Codigo"}},
        {"mano_llave", "llave_oxidada", {restState, "E_Llave"}},
        {"mano_tenaza", "tenaza", {restState, "E_Tenaza"}},
        {"mano_caja_de_madera", "caja_de_madera", {restState, "E_Caja"}},
        {"mano_escopeta", "escopeta", {restState, "E_Escopeta", "D_Escopeta"}},
        {"mano_agarrar", "mano", {restState, "E_Agarrar"}},
        {"mano_soplete", "soplete", {restState, "E_Soplete", "C_Soplete", "S_Soplete"}},
        {"mano_botella_1", "botella_1", {restState, "E_Botella_1"}},
        {"mano_botella_2", "botella_2", {restState, "E_Botella_2"}},
        {"mano_botella_3", "botella_3", {restState, "E_Botella_3"}},
    };
    return all;
}

// The last field must be the name of an entry in controllers(), or empty for a model without an
// animator.
const std::vector<HandMotion::Holder>& HandMotion::holders() {
    // The three keys share one animator: they are held alike.
    static const std::vector<Holder> all = {
        {"bambu", "bambu", "mano_bambu"},
        {"martillo", "martillo", "mano_martillo"},
        {"pinza", "pinza", "mano_pinza"},
        {"codigo", "codigo", "mano_codigo"},
        {"llaveOxidada", "llave_oxidada", "mano_llave"},
        {"llaveRoja", "llave_roja", "mano_llave"},
        {"llaveAzul", "llave_azul", "mano_llave"},
        {"tenaza", "tenaza", "mano_tenaza"},
        {"caja_de_madera", "caja_de_madera", "mano_caja_de_madera"},
        {"escopeta", "escopeta", "mano_escopeta"},
        {"agarrar", "mano", "mano_agarrar"},
        {"soplete", "soplete", "mano_soplete"},
        {"mujer", "", ""},
        {"botella_1", "botella_1", "mano_botella_1"},
        {"botella_2", "botella_2", "mano_botella_2"},
        {"botella_3", "botella_3", "mano_botella_3"},
    };
    return all;
}

// The pointer leads into the static table, so it stays valid and must not be deleted; an unknown
// name gives null.
const HandMotion::Controller* HandMotion::controller(const std::string& name) {
    for (const Controller& c : controllers())
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<HandMotion::ClipInfo> HandMotion::clips() {
    std::vector<ClipInfo> out;
    for (const Controller& c : controllers())
        for (const std::string& s : c.states) out.push_back({c.name, s, clipFile(c.name, s), lengthOf(s), useOf(s)});
    return out;
}

nlohmann::ordered_json HandMotion::clipJson(const ClipInfo& clip) {
    const Controller* c = controller(clip.controller);
    // An unknown controller leaves the model empty, which gives the bottles' pose and no flame or
    // flash tracks.
    const std::string model = c ? c->model : "";
    const std::string modelo = animated;
    std::vector<ClipWriter::Track> tracks = {{modelo, ClipWriter::Kind::Position, "", "", 3},
                                             {modelo, ClipWriter::Kind::Rotation, "", "", 3}};
    // What hangs below "Modelo" is placed by the clips too, so that it sits
    // on the item whatever the item's shape.
    const bool torch = model == "soplete", gun = model == "escopeta";
    const std::string llama = modelo + "/Llama", fogonazo = modelo + "/Fogonazo";
    if (torch)
        for (auto kind : {ClipWriter::Kind::Position, ClipWriter::Kind::Rotation, ClipWriter::Kind::Scale,
                          ClipWriter::Kind::Active})
            tracks.push_back({llama, kind, "", "", kind == ClipWriter::Kind::Active ? 1 : 3});
    if (gun)
        for (auto kind : {ClipWriter::Kind::Position, ClipWriter::Kind::Rotation, ClipWriter::Kind::Active})
            tracks.push_back({fogonazo, kind, "", "", kind == ClipWriter::Kind::Active ? 1 : 3});
    const std::string state = clip.state;
    // Looked up once here and copied into the sampler, since the anchors don't change over the
    // clip.
    const vec3 nozzle = anchor("soplete", "boquilla"), muzzle = anchor("escopeta", "boca");
    return ClipWriter::write(tracks, clip.length, false, 1.0 / 30, [=](double t) {
        const Pose p = pose(model, state, t);
        const vec3 e = platform::math::toEuler(p.rotation);
        // The values must come in the order the tracks were added, each with as many numbers as
        // its track declares: three for position, rotation and scale, one for active. A track
        // added above needs its values added here at the same place.
        std::vector<std::vector<double>> v = {{p.position.x, p.position.y, p.position.z}, {e.x, e.y, e.z}};
        if (torch) {
            v.push_back({nozzle.x, nozzle.y, nozzle.z});
            v.push_back({0, 0, 0});
            // Only z is scaled, so the flicker stretches the flame along its length without
            // widening it.
            v.push_back({1, 1, p.flameLength});
            v.push_back({p.flame ? 1.0 : 0.0});
        }
        // The gun's child has no scale track, so it gives one value list fewer than the torch's.
        if (gun) {
            v.push_back({muzzle.x, muzzle.y, muzzle.z});
            v.push_back({0, 0, 0});
            v.push_back({p.flash ? 1.0 : 0.0});
        }
        return v;
    });
}

nlohmann::ordered_json HandMotion::controllerJson(const Controller& c, const std::string& clipFolder) {
    nlohmann::ordered_json states = nlohmann::ordered_json::array();
    // The path is the given folder plus the name from clipFile, so the clips must be written under
    // that folder with the names clips() reports.
    for (const std::string& s : c.states) states.push_back({{"name", s}, {"clip", clipFolder + "/" + clipFile(c.name, s)}});
    nlohmann::ordered_json out;
    out["defaultState"] = restState;
    out["states"] = std::move(states);
    return out;
}

}  // namespace tools::models
