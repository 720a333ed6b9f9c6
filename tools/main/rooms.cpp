// encerrado_rooms: how bright each room of a scene is from the middle of its
// floor at eye height, under its lamps, with the lamps of its storey off (the
// light that reaches it from other storeys) and under the ambient light
// alone. Rooms are the children of a storey ("Casa/<storey>/<room>") other
// than its "Paredes". Needs a display (xvfb-run -a -s "-screen 0 1280x720x24").
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Project.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"

#ifndef ENCERRADO_ASSETS_DIR
// A relative fallback, looked up from the working directory, for builds that don't define the
// folder themselves.
#define ENCERRADO_ASSETS_DIR "assets"
#endif

namespace {

using platform::SceneObject;
using platform::vec3;

struct Room {
    std::string storey, name;
    SceneObject* object;
    // The box starts inside out, so the first corner replaces both ends. A room where no floor is
    // found stays inside out, and rooms() tells it by that.
    vec3 lo{1e9f}, hi{-1e9f};  // its floors' box
};

// Calls f on the object itself before going down to its children, so a room that is its own floor
// is found too.
void forEachDescendant(SceneObject& o, const auto& f) {
    f(o);
    for (platform::Transform* c : o.transform().children()) forEachDescendant(c->object(), f);
}

// An object counts as within itself; the climb ends at a root, whose parent is null.
bool within(const SceneObject& o, const SceneObject& ancestor) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

std::vector<Room> rooms(platform::Engine& engine) {
    std::vector<Room> out;
    for (SceneObject* root : engine.activeScene().roots()) {
        if (root->name() != "Casa") continue;
        for (platform::Transform* storey : root->transform().children())
            for (platform::Transform* r : storey->children()) {
                if (r->object().name() == "Paredes") continue;
                Room room{storey->object().name(), r->object().name(), &r->object()};
                forEachDescendant(r->object(), [&](SceneObject& o) {
                    auto* mr = o.getComponent<platform::MeshRenderer>();
                    if (!o.compareTag("Piso") || !mr || !mr->mesh()) return;
                    const glm::mat4 m = o.transform().localToWorld();
                    // The three low bits of i pick the max or the min on x, y and z: i = 5 (binary
                    // 101) takes max x, min y, max z. All eight corners are transformed because,
                    // once the floor is rotated, its two extreme local corners no longer bound it
                    // in world space.
                    for (int i = 0; i < 8; ++i) {
                        const vec3 c((i & 1) ? mr->mesh()->boundsMax().x : mr->mesh()->boundsMin().x,
                                     (i & 2) ? mr->mesh()->boundsMax().y : mr->mesh()->boundsMin().y,
                                     (i & 4) ? mr->mesh()->boundsMax().z : mr->mesh()->boundsMin().z);
                        const vec3 w(m * glm::vec4(c, 1));
                        room.lo = glm::min(room.lo, w);
                        room.hi = glm::max(room.hi, w);
                    }
                });
                // Without a floor, lo.x is still 1e9 and hi.x -1e9, so the room is left out;
                // look() would have no middle to stand in.
                if (room.lo.x <= room.hi.x) out.push_back(room);
            }
    }
    return out;
}

// The pixels are a flat run of red, green, blue bytes, so there are size / 3 of them. Two pixels
// (30, 60, 90) and (0, 0, 0) give (60 + 0) / 2 = 30. The image must hold at least one pixel.
double meanBrightness(const platform::Image& im) {
    double sum = 0;
    const auto& px = im.pixels();
    for (size_t i = 0; i + 2 < px.size(); i += 3) sum += (px[i] + px[i + 1] + px[i + 2]) / 3.0;
    return sum / (static_cast<double>(px.size()) / 3.0);
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene = "EscenaJuego";
    std::filesystem::path out;
    // Arguments are taken as name and value pairs, hence the step of two and the bound that keeps
    // argv[i + 1] in range.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view arg = argv[i];
        if (arg == "--scene") scene = argv[i + 1];
        else if (arg == "--out") out = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: encerrado_rooms [--scene NAME] [--out FOLDER for one picture a room]\n");
            return 2;
        }
    }
    std::vector<std::string> errors;
    const std::filesystem::path assets = ENCERRADO_ASSETS_DIR;
    auto project = platform::Project::load(assets / "project.json", errors);
    if (!project) return 1;
    platform::Log::setQuiet(true);
    platform::EngineOptions options;
    options.assets = assets;
    options.headless = false;
    platform::Engine engine(options);
    // The project is moved into the engine; don't read it afterwards.
    engine.setProject(std::move(*project));
    encerrado::setupGame(engine, platform::CommandLine{});
    auto* renderer = engine.subsystem<platform::Renderer>();
    auto* window = engine.subsystem<platform::Window>();
    if (!renderer || !renderer->drawing() || !window) {
        std::fprintf(stderr, "encerrado_rooms: no display\n");
        return 1;
    }
    window->setFramePacing(false);
    if (!engine.scenes().loadNow(scene)) return 1;
    // These frames run before the lamps are gathered, so the list below reflects whatever the
    // scene switched on or off while starting.
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60.0);

    SceneObject& eye = engine.createObject("Sonda");
    auto* camera = eye.addComponent<platform::Camera>();
    camera->depth = 100;
    camera->fieldOfView = 62;
    camera->nearClip = 0.05f;
    camera->farClip = 40;
    if (!out.empty()) std::filesystem::create_directories(out);

    // Ambient lights are left out, so switching off the whole list leaves the ambient light alone.
    // Lamps that are already off are left out too: the loop further down turns every listed lamp
    // back on, and would otherwise light ones the scene keeps dark.
    std::vector<platform::Light*> lamps;
    for (auto* l : engine.findObjectsOfType<platform::Light>())
        if (l->kind != platform::LightKind::Ambient && l->enabled()) lamps.push_back(l);

    // Four views around, then the mean of their pixels.
    auto look = [&](const Room& room, const std::string& picture) {
        // The middle of the floors' box on x and z, 1.6 above its highest point: with hi.y = 3 the
        // eye is at 4.6.
        eye.transform().setPosition({(room.lo.x + room.hi.x) / 2, room.hi.y + 1.6f, (room.lo.z + room.hi.z) / 2});
        double sum = 0;
        for (int k = 0; k < 4; ++k) {
            eye.transform().setEulerAngles({10, 90.0f * static_cast<float>(k), 0});
            // The frame is driven by hand instead of through runFrame, so no game step comes
            // between setting the lamps and reading the picture.
            renderer->render();
            renderer->frameRendered();
            window->frameEnded();
            auto image = renderer->readFrame(false);
            sum += meanBrightness(*image);
            std::string error;
            // Only the first of the four views is saved; an empty path saves none.
            if (!picture.empty() && k == 0) image->writePng(picture, error);
        }
        return sum / 4;
    };
    // Climbs to the object directly under "Casa", the same level rooms() takes its storey names
    // from, so the two can be compared. A lamp outside the house gives an empty name and so stays
    // lit in the "others" measure.
    auto storeyOf = [&](const platform::Light& l) {
        for (const SceneObject* p = &l.object(); p; p = p->parent())
            if (p->parent() && p->parent()->name() == "Casa") return p->name();
        return std::string();
    };

    std::printf("%-14s %-26s %5s %7s %7s %7s\n", "storey", "room", "lamps", "lit", "others", "ambient");
    for (const Room& room : rooms(engine)) {
        int own = 0;
        // within() gives a bool, which adds 1 for a lamp below this room and 0 for any other.
        for (auto* l : lamps) own += within(l->object(), *room.object);
        const std::string picture =
            out.empty() ? std::string() : (out / (room.storey + " - " + room.name + ".png")).string();
        // The three measures depend on this order: the first needs every listed lamp on, and the
        // next two switch them off step by step.
        const double lit = look(room, picture);
        for (auto* l : lamps) l->setEnabled(storeyOf(*l) != room.storey);
        const double others = look(room, "");
        for (auto* l : lamps) l->setEnabled(false);
        const double ambient = look(room, "");
        // Puts all the listed lamps back for the next room's first measure.
        for (auto* l : lamps) l->setEnabled(true);
        std::printf("%-14s %-26s %5d %7.1f %7.1f %7.1f\n", room.storey.c_str(), room.name.c_str(), own, lit, others,
                    ambient);
    }
    return 0;
}
