// The house as a player sees it: a lamp in every room that lights it and stops
// at its walls and floors, and door frames that stand clear of their walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "platform/app/CommandLine.h"
#include "platform/render/Light.h"
#include "platform/render/LightReach.h"
#include "platform/render/MeshRenderer.h"
#include "tests/scenes/CasaDePrueba.h"

using platform::Light;
using platform::LightReach;
using platform::MeshRenderer;
using platform::SceneObject;
using platform::vec3;
using platform::WorldBox;

namespace {

// A room of the house: a child of a storey ("Casa/<storey>/<room>") other
// than its walls, with the floors under it.
struct Room {
    const SceneObject* storey;
    const SceneObject* object;
    std::vector<WorldBox> floors;
};

class Iluminacion : public pruebas_casa::CasaDePrueba {
protected:
    Iluminacion() : CasaDePrueba(Intersticiales::ComoEnElJuego) {
    }

    static WorldBox boxOf(const MeshRenderer& r) {
        return WorldBox::placed(r.transform().localToWorld(), r.mesh()->boundsMin(), r.mesh()->boundsMax());
    }

    static void forEachBelow(const SceneObject& o, const auto& f) {
        for (platform::Transform* c : o.transform().children()) {
            f(c->object());
            forEachBelow(c->object(), f);
        }
    }

    std::vector<Room> rooms() {
        std::vector<Room> out;
        for (SceneObject* root : engine().activeScene().roots())
            if (root->name() == "Casa")
                for (platform::Transform* storey : root->transform().children())
                    for (platform::Transform* r : storey->children()) {
                        if (r->object().name() == "Paredes") continue;
                        Room room{&storey->object(), &r->object(), {}};
                        forEachBelow(r->object(), [&](SceneObject& o) {
                            auto* mr = o.getComponent<MeshRenderer>();
                            if (o.compareTag("Piso") && mr && mr->mesh()) room.floors.push_back(boxOf(*mr));
                        });
                        out.push_back(room);
                    }
        return out;
    }

    // The opaque surfaces drawn on a light's occluder layers, as the renderer takes them.
    std::vector<WorldBox> occluders(const Light& light) {
        std::vector<WorldBox> out;
        std::uint32_t mask = 0;
        for (const auto& name : light.occluders) mask |= 1u << engine().project().layer(name);
        for (MeshRenderer* r : engine().findObjectsOfType<MeshRenderer>()) {
            if (!r->enabled() || !r->mesh() || !(mask & (1u << r->object().layer()))) continue;
            const auto& ms = r->materials();
            if (!ms.empty() && std::all_of(ms.begin(), ms.end(), [](const auto& m) {
                    return m && m->blend() == platform::BlendMode::Opaque;
                }))
                out.push_back(boxOf(*r));
        }
        return out;
    }
};

float area(const WorldBox& b) { return std::max(b.max.x - b.min.x, 0.0f) * std::max(b.max.z - b.min.z, 0.0f); }

WorldBox meet(const WorldBox& a, const WorldBox& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace

// Every room has a lamp over its floor whose light reaches most of that
// floor, and no lamp reaches the storey above its own.
TEST_F(Iluminacion, EveryRoomHasALampThatLightsItAndStopsUnderTheFloorAbove) {
    const auto all = rooms();
    ASSERT_EQ(all.size(), 19u);
    for (const Room& room : all) {
        SCOPED_TRACE(room.storey->name() + " / " + room.object->name());
        ASSERT_FALSE(room.floors.empty());
        float floorArea = 0;
        for (const WorldBox& f : room.floors) floorArea += area(f);
        float best = 0;
        int lamps = 0;
        forEachBelow(*room.object, [&](SceneObject& o) {
            const Light* light = o.getComponent<Light>();
            if (!light || !light->enabled() || !o.activeInHierarchy() || light->kind == platform::LightKind::Ambient ||
                light->intensity <= 0)
                return;
            ++lamps;
            EXPECT_FALSE(light->occluders.empty()) << o.name() << " shines through walls";
            const vec3 at = o.transform().position();
            const bool overFloor = std::any_of(room.floors.begin(), room.floors.end(), [&](const WorldBox& f) {
                return at.x > f.min.x && at.x < f.max.x && at.z > f.min.z && at.z < f.max.z && at.y > f.max.y &&
                       at.y < f.max.y + 2.8f;
            });
            EXPECT_TRUE(overFloor) << o.name() << " hangs outside its room";
            const WorldBox reach = LightReach::compute(at, light->range, occluders(*light));
            // The storey above begins 3 m over this one; its floor's top is what shows there.
            EXPECT_LT(reach.max.y, room.storey->transform().position().y + 2.95f) << o.name() << " lights the floor above";
            float lit = 0;
            for (const WorldBox& f : room.floors) lit += area(meet(reach, f));
            best = std::max(best, lit / floorArea);
        });
        EXPECT_GE(lamps, 1) << "a room without a lamp";
        EXPECT_GE(best, 0.75f) << "the lamp lights too little of the floor";
    }
}

// Two faces in one plane facing the same way flicker in turn (z-fighting):
// no face of a door frame lies on a face of a wall.
TEST_F(Iluminacion, NoFaceOfADoorFrameLiesOnAWall) {
    std::vector<std::pair<std::string, WorldBox>> frames, walls;
    engine().forEachObject([&](SceneObject& o) {
        auto* mr = o.getComponent<MeshRenderer>();
        if (!mr || !mr->mesh()) return;
        for (const SceneObject* p = o.parent(); p; p = p->parent()) {
            if (p->name() == "Marco") {
                frames.emplace_back(p->parent()->name() + "/" + o.name(), boxOf(*mr));
                return;
            }
            if (p->name() == "Paredes") {
                walls.emplace_back(o.name(), boxOf(*mr));
                return;
            }
        }
    });
    ASSERT_GE(frames.size(), 3u * 13);  // the inner doors and the way out
    ASSERT_GT(walls.size(), 50u);
    const float flat = 1e-3f;
    int touching = 0;
    for (const auto& [frame, f] : frames)
        for (const auto& [wall, w] : walls)
            for (int a = 0; a < 3; ++a) {
                const int u = (a + 1) % 3, v = (a + 2) % 3;
                const float overlap = std::max(std::min(f.max[u], w.max[u]) - std::max(f.min[u], w.min[u]), 0.0f) *
                                      std::max(std::min(f.max[v], w.max[v]) - std::max(f.min[v], w.min[v]), 0.0f);
                if (overlap < 1e-4f) continue;
                ++touching;
                // Bottoms standing on a floor (the storeys lie 3 m apart) are never seen.
                const bool onFloor = a == 1 && std::abs(w.min.y - std::round(w.min.y / 3) * 3) < flat;
                EXPECT_FALSE(std::abs(f.min[a] - w.min[a]) < flat && !onFloor)
                    << frame << " and " << wall << " on axis " << a;
                EXPECT_FALSE(std::abs(f.max[a] - w.max[a]) < flat) << frame << " and " << wall << " on axis " << a;
            }
    EXPECT_GT(touching, 0);
}
