/*
 * Turns a prepared scene into storeys of footprints seen from above. Reading first notes which
 * objects the scene state lists as items or locks, then walks the objects, giving some a bare
 * point and turning colliders into outlined shapes. Sorting then copies those shapes into storeys
 * by height, tells walls and railings from furniture, names storeys and rooms, and measures the
 * common frame. The gathered shapes and the set of floors that give way hold pointers into the
 * prepared scene, so survey, collect and sorting must all finish while it lives.
 */
#include "tools/floorplan/SceneSurvey.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <glm/glm.hpp>

#include "enemy/Caida.h"
#include "flow/EstadoEscena.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FirstPersonController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Light.h"
#include "world/items/Objeto.h"
#include "world/player/ObjetosEnMano.h"

namespace tools::floorplan {

namespace {

using platform::SceneObject;
using Kind = Footprint::Kind;

// Height is dropped and world z becomes the plan's y: (2, 5, 7) lands on (2, 7).
glm::vec2 plan(const glm::vec3& p) { return {p.x, p.z}; }

// The convex hull of points on the plan, corners in order (monotone chain).
std::vector<glm::vec2> hull(std::vector<glm::vec2> points) {
    // The chain needs points ordered by x, then y. Sorting also brings together points that fall
    // on one spot, as the top and bottom corners of an upright box do, so that unique can merge
    // them.
    std::sort(points.begin(), points.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-4f; }),
                 points.end());
    // A point or a segment is returned as it is, so an outline may have fewer than three corners.
    // This also keeps size() - 1 below from wrapping on an empty list.
    if (points.size() < 3) return points;
    // Positive when the path o, a, b turns from the x axis toward the y axis, zero when the three
    // lie on one line.
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<glm::vec2> out(points.size() * 2);
    size_t k = 0;
    // First chain, left to right. A corner that makes no positive turn is popped, and so is one on
    // a straight edge: with (0,0), (1,0), (2,0) the product is 0 and (1,0) goes.
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(out[k - 2], out[k - 1], points[i]) <= 0) --k;
        out[k++] = points[i];
    }
    // Second chain, back from right to left. The limit t stops the popping at the first chain's
    // last corner, which both chains share.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(out[k - 2], out[k - 1], points[i - 1]) <= 0) --k;
        out[k++] = points[i - 1];
    }
    // The second chain ends on the starting point again, so the last entry is dropped and the
    // outline closes implicitly.
    out.resize(k - 1);
    return out;
}

// One switched-off ancestor hides the whole branch, so the climb goes up to the root.
bool activeInFile(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (!p->activeSelf()) return false;
    return true;
}

// Starts at the parent, so a marked object is not under itself; survey relies on this to still
// draw the mark of an item or lock while skipping what hangs below it.
bool under(const SceneObject& o, const std::map<const SceneObject*, std::string>& marked) {
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (marked.count(p)) return true;
    return false;
}

// The search starts with the object itself and the nearest match wins. collect compares the result
// with the object to tell a door from its parts.
const SceneObject* taggedAncestor(const SceneObject& o, std::string_view tag) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->compareTag(tag)) return p;
    return nullptr;
}

// World corners of a collider's shape.
std::vector<glm::vec3> corners(const platform::Collider& collider) {
    const glm::mat4 m = collider.transform().localToWorld();
    std::vector<glm::vec3> out;
    if (const auto* box = dynamic_cast<const platform::BoxCollider*>(&collider)) {
        const glm::vec3 half = box->size() * 0.5f;
        for (int i = 0; i < 8; ++i) {
            // The three low bits of i choose the signs of x, y and z: i = 5 (binary 101) gives (1,
            // -1, 1).
            const glm::vec3 s((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
            out.emplace_back(m * glm::vec4(box->center() + s * half, 1));
        }
    } else if (const auto* mesh = dynamic_cast<const platform::MeshCollider*>(&collider)) {
        if (auto data = mesh->mesh())
            for (const glm::vec3& v : data->vertices) out.emplace_back(m * glm::vec4(mesh->center() + v, 1));
    }
    // Stays empty for a mesh collider without a mesh and for colliders that are neither box nor
    // mesh; collect then makes no shape.
    return out;
}

// The zone a trigger of this object stands for: the class of the component
// that reacts to the player in it, "Piso" for the trigger a fall lands on,
// empty for a trigger that is no zone (the enemy's sight, say).
std::string zoneOf(const SceneObject& o) {
    // Component order decides when an object has several zone classes, and a zone class wins over
    // the tag.
    for (const auto& c : o.components())
        for (const char* kind : SceneSurvey::zoneClasses)
            if (c->className() == kind) return kind;
    return o.compareTag("Piso") ? "Piso" : "";
}

}  // namespace

// Each run of other characters becomes one dash, with none at either end: "Planta 1 - Sur" gives
// "planta-1-sur". The unsigned char keeps bytes above 127 within the range isalnum accepts.
std::string SceneSurvey::slug(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (std::isalnum(c)) out += static_cast<char>(std::tolower(c));
        else if (!out.empty() && out.back() != '-') out += '-';
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    return out.empty() ? "planta" : out;
}

bool SceneSurvey::read(platform::Engine& engine, const std::filesystem::path& sceneFile, std::string& error) {
    platform::PreparedScene scene = engine.scenes().loader().prepareFile(sceneFile, "Plano", -1);
    if (!scene.ok()) {
        error = scene.errors.front();
        return false;
    }
    survey(scene);
    sortIntoStoreys();
    shapes_.clear();  // they point into the scene read here
    givingWay_.clear();
    if (storeys_.empty()) {
        error = sceneFile.string() + ": no object is tagged \"Piso\", so there is no storey to draw";
        return false;
    }
    return true;
}

// The item, lock and floor sets must be complete before the last loop, since it asks about
// ancestors and the state may come anywhere in the object list.
void SceneSurvey::survey(const platform::PreparedScene& scene) {
    // What the scene state lists: by field, so the plan can tell the kinds apart.
    std::map<const SceneObject*, std::string> items, locks;
    for (const auto& owned : scene.objects)
        if (auto* estado = owned->getComponent<encerrado::EstadoEscena>()) {
            // These names end up in Footprint::group, so they must match the fields the drawing
            // looks its marks up by. An object listed twice keeps the later name.
            const std::pair<const char*, const encerrado::EstadoEscena::Grupo*> grupos[] = {
                {"pinzas", &estado->pinzas},   {"martillos", &estado->martillos},
                {"tenazas", &estado->tenazas}, {"codigos", &estado->codigos},
                {"llavesOxidadas", &estado->llavesOxidadas}};
            for (const auto& [field, grupo] : grupos)
                for (const auto& o : *grupo)
                    if (o) items[o.get()] = field;
            const std::pair<const char*, const platform::Ref<SceneObject>*> solos[] = {
                {"soplete", &estado->soplete}, {"llaveRoja", &estado->llaveRoja},
                {"llaveAzul", &estado->llaveAzul}, {"cajaDeMadera", &estado->cajaDeMadera}};
            for (const auto& [field, o] : solos)
                if (*o) items[o->get()] = field;
            const std::pair<const char*, const platform::Ref<SceneObject>*> trabas[] = {
                {"electricidad", &estado->electricidad}, {"madera", &estado->madera},
                {"candadoRojo", &estado->candadoRojo},   {"candadoAzul", &estado->candadoAzul},
                {"soga", &estado->soga},                 {"tubo", &estado->tubo}};
            for (const auto& [field, o] : trabas)
                if (*o) locks[o->get()] = field;
        }
    // A floor that gives way is floor on the plan, though the enemy's mesh leaves it out.
    givingWay_.clear();
    // The object that carries the floor is remembered, and collect looks for exactly that one;
    // colliders on its children do not become floor through this set.
    for (const auto& owned : scene.objects)
        if (auto* caida = owned->getComponent<encerrado::Caida>(); caida && caida->suelo)
            givingWay_.insert(&caida->suelo->object());
    // Items the state does not list are drawn too, without a field; not the
    // in-hand models' items, which are not in the house.
    for (const auto& owned : scene.objects)
        if (owned->getComponent<encerrado::Objeto>() && !owned->getComponentInParent<encerrado::ObjetosEnMano>() &&
            !items.count(owned.get()))
            items[owned.get()] = "";

    // Items and locks become a single point and stop there. A lamp, player or marker point does
    // not stop the walk, so the same object's colliders are still collected.
    for (const auto& owned : scene.objects) {
        SceneObject& o = *owned;
        if (!activeInFile(o) || under(o, items) || under(o, locks)) continue;
        const glm::vec3 position = o.transform().position();
        Footprint point;
        point.centre = plan(position);
        // A point has no height and no outline; the empty outline is how sortIntoStoreys
        // recognises it later.
        point.bottom = point.top = position.y;
        point.name = o.name();
        // Flattened without being normalised, so the steeper an object looks up or down, the
        // shorter this gets: straight down gives (0, 0).
        point.facing = plan(o.transform().forward());
        if (auto it = items.find(&o); it != items.end()) {
            point.kind = Kind::Item;
            point.group = it->second;
            // An item counts as enclosed when some ancestor, at whatever depth, is on the item's
            // own layer.
            for (const SceneObject* p = o.parent(); p; p = p->parent())
                point.enclosed = point.enclosed || p->layer() == o.layer();
            shapes_.push_back({point, &o});
            continue;
        }
        if (auto it = locks.find(&o); it != locks.end()) {
            point.kind = Kind::Lock;
            point.group = it->second;
            shapes_.push_back({point, &o});
            continue;
        }
        // One lamp point per object, however many lights it carries; ambient light alone gives
        // none.
        for (const auto* light : o.getComponents<platform::Light>())
            if (light->kind != platform::LightKind::Ambient) {
                point.kind = Kind::Lamp;
                shapes_.push_back({point, &o});
                break;
            }
        if (o.getComponent<platform::FirstPersonController>()) {
            point.kind = Kind::Player;
            shapes_.push_back({point, &o});
        }
        // Only a bare object counts: no components, no children and a name that starts with
        // "Punto". "Punto 3" qualifies, "MiPunto" does not.
        if (o.components().empty() && o.transform().children().empty() && o.name().rfind("Punto", 0) == 0) {
            point.kind = Kind::Marker;
            shapes_.push_back({point, &o});
        }
        collect(o);
    }
}

// Makes one shape per collider, so an object with two may give two. The first matching case below
// decides the kind, so their order matters: a floor below a staircase stays floor.
void SceneSurvey::collect(SceneObject& o) {
    const platform::Project& project = o.engine().project();
    const std::string layer = project.layerName(o.layer());
    const std::string zone = zoneOf(o);
    for (const auto* collider : o.getComponents<platform::Collider>()) {
        if (!collider->enabled() || layer == "Techo") continue;
        // Only triggers are dropped for lacking a zone; a solid collider on a zone's object is
        // still classed by the cases below.
        if (collider->isTrigger() && zone.empty()) continue;
        const std::vector<glm::vec3> world = corners(*collider);
        if (world.empty()) continue;
        Footprint f;
        f.name = o.name();
        f.bottom = world.front().y;
        f.top = world.front().y;
        std::vector<glm::vec2> flat;
        for (const glm::vec3& p : world) {
            f.bottom = std::min(f.bottom, p.y);
            f.top = std::max(f.top, p.y);
            flat.push_back(plan(p));
        }
        f.outline = hull(flat);
        // The mean of the outline's corners, not of its area, so corners crowded at one end pull
        // it that way.
        for (const glm::vec2& p : f.outline) f.centre += p / static_cast<float>(f.outline.size());
        f.facing = plan(o.transform().forward());
        if (collider->isTrigger()) {
            f.kind = Kind::Zone;
            f.zone = zone;
        } else if (o.compareTag("Piso") || givingWay_.count(&o)) {
            f.kind = Kind::Floor;
        } else if (taggedAncestor(o, "Escalera")) {
            f.kind = Kind::Stairs;
        } else if (const SceneObject* door = taggedAncestor(o, "Puerta")) {
            if (door != &o) continue;  // a door's own collider stands for it
            f.kind = Kind::Door;
            const auto* box = dynamic_cast<const platform::BoxCollider*>(collider);
            // The box size is in the door's units and needs the scale: 1.8 at scale 0.5 is 0.9
            // wide. A door without a box gets 0.9.
            f.width = box ? box->size().x * o.transform().lossyScale().x : 0.9f;
            // The hinge: the end of the leaf nearer the door object's origin (its pivot).
            const glm::vec3 middle = box ? box->center() : glm::vec3(0);
            // Left unscaled because transformPoint applies the scale; using the width here would
            // apply it twice.
            const glm::vec3 half(box ? box->size().x / 2 : 0.45f, 0, 0);  // in the door's own units
            const glm::vec2 a = plan(o.transform().transformPoint(middle - half));
            const glm::vec2 b = plan(o.transform().transformPoint(middle + half));
            const glm::vec2 pivot = plan(o.transform().position());
            f.hinge = glm::distance(a, pivot) <= glm::distance(b, pivot) ? a : b;
            f.facing = -f.facing;  // the leaf turns toward the door's back
        } else if (o.name() == "Puerta final") {
            f.kind = Kind::FinalDoor;
            f.hinge = plan(o.transform().position());
        } else if (layer == "Elemento" || layer == "ElementoConColision") {
            f.kind = Kind::Element;
        } else {
            f.kind = Kind::Furniture;  // walls are told from furniture once the storey is known
        }
        shapes_.push_back({std::move(f), &o});
    }
}

// Works on copies of the shapes, because one shape can belong to two storeys and may change kind
// in one of them.
void SceneSurvey::sortIntoStoreys() {
    // Storeys: the heights of the floors, a metre apart at least.
    std::vector<float> tops;
    for (const Raw& r : shapes_)
        if (r.shape.kind == Kind::Floor) tops.push_back(r.shape.top);
    std::sort(tops.begin(), tops.end());
    std::vector<float> levels;
    // Tops of 0, 0.1, 3 and 3.2 give levels 0 and 3: each is compared with the last level kept,
    // which is the lowest of its group.
    for (float t : tops)
        if (levels.empty() || t - levels.back() > 1.0f) levels.push_back(t);

    for (size_t i = 0; i < levels.size(); ++i) {
        const float level = levels[i];
        // With no floor above, the top storey is taken to be 3 high.
        const float next = i + 1 < levels.size() ? levels[i + 1] : level + 3.0f;
        Storey storey;
        storey.level = level;
        std::vector<const SceneObject*> floors;
        for (const Raw& raw : shapes_) {
            Footprint f = raw.shape;
            const float rel = f.bottom - level;
            const bool point = f.outline.empty();
            if (f.kind == Kind::Floor) {
                if (std::abs(f.top - level) > 0.25f) continue;
                floors.push_back(raw.object);
            } else if (f.kind == Kind::Stairs) {
                // Stairs show on both storeys they join: a flight from 0 to 3 passes for level 0
                // by its bottom and for level 3 by its top.
                if (f.bottom >= level + 2.5f || f.top < level - 0.05f) continue;
            } else if (f.kind == Kind::Zone) {
                // By its middle: the landing under a fall lies just below its floor.
                const float middle = (f.bottom + f.top) / 2;
                // Both limits are moved down by the same 0.6, so neighbouring storeys do not share
                // a zone. With levels 0 and 3, a middle at 2.5 belongs to the upper one.
                if (middle < level - 0.6f || middle >= next - 0.6f) continue;
            } else if (point) {
                if (f.bottom < level - 0.05f || f.bottom >= next - 0.05f) continue;
            } else {
                // Solids go by their bottom. One starting 2.1 above the floor is left out, one
                // sunk 0.2 into it is kept.
                if (rel < -0.3f || f.bottom >= next - 0.3f || rel > 1.8f) continue;  // overhead: lintels
                if (f.kind == Kind::Furniture) {
                    float thin = 1e9f, longest = 0;
                    for (size_t k = 0; k < f.outline.size(); ++k) {
                        // The modulo brings in the edge from the last corner back to the first.
                        const float edge = glm::distance(f.outline[k], f.outline[(k + 1) % f.outline.size()]);
                        thin = std::min(thin, edge);
                        longest = std::max(longest, edge);
                    }
                    const float height = f.top - f.bottom;
                    // A box 2.5 high and 0.2 thick standing on the floor becomes a wall; one 1
                    // high, 0.05 thick and 2 long becomes a railing. At 0.5 long it would stay
                    // furniture.
                    if (height >= 2.2f && thin <= 0.35f && rel < 0.3f) f.kind = Kind::Wall;
                    else if (thin <= 0.12f && height <= 1.2f && longest >= 0.9f) f.kind = Kind::Railing;
                }
            }
            storey.shapes.push_back(std::move(f));
        }
        // The storey is named after the object that holds all its floors, and
        // each floor after its room: the child of that object it lies in.
        std::vector<const SceneObject*> common;
        // There is at least one floor here, since the level is itself a floor's top. Ancestors are
        // put outermost first so that chains can be compared from the root down.
        for (const SceneObject* p = floors.front()->parent(); p; p = p->parent()) common.insert(common.begin(), p);
        for (const SceneObject* floor : floors) {
            std::vector<const SceneObject*> chain;
            for (const SceneObject* p = floor->parent(); p; p = p->parent()) chain.insert(chain.begin(), p);
            size_t n = 0;
            while (n < common.size() && n < chain.size() && common[n] == chain[n]) ++n;
            // Only the shared start survives: House/Upper/Bath and House/Upper/Hall leave
            // House/Upper, so the storey is "Upper" and the rooms "Bath" and "Hall". A lone floor
            // keeps its whole chain, and its room is then the floor object itself.
            common.resize(n);
        }
        const SceneObject* holder = common.empty() ? nullptr : common.back();
        storey.name = holder ? holder->name() : "Planta " + std::to_string(i);
        // Floors and floor shapes were added together in the loop above, so the nth floor shape
        // belongs to floors[n]. Skipping a shape between those two additions would shift the room
        // names.
        size_t floorIndex = 0;
        for (Footprint& f : storey.shapes) {
            if (f.kind != Kind::Floor) continue;
            const SceneObject* room = floors[floorIndex++];
            while (room->parent() && room->parent() != holder) room = room->parent();
            f.room = room->name();
        }
        storeys_.push_back(std::move(storey));
    }
    // The plan's frame: everything drawn on every storey.
    bool first = true;
    for (const Storey& s : storeys_)
        for (const Footprint& f : s.shapes)
            for (const glm::vec2& p : f.outline.empty() ? std::vector<glm::vec2>{f.centre} : f.outline) {
                // The first point replaces the starting zeros; otherwise a house lying between 10
                // and 20 would get a frame stretching to the origin.
                min_ = first ? p : glm::min(min_, p);
                max_ = first ? p : glm::max(max_, p);
                first = false;
            }
}

}  // namespace tools::floorplan
