// The navigation mesh and the agent, over Recast and Detour.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

#include "platform/core/ShapeSource.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationBake.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/NavigationModule.h"
#include "tests/support/EngineFixture.h"

using platform::NavigationAgent;
using platform::NavigationMesh;
using platform::vec3;

namespace {

// A solid box that offers its faces as a shape, as a collider would.
class SolidBlock : public platform::Component, public platform::ShapeSource {
public:
    // Makes the fields known by name so that a scene's text can set them. Those it leaves out keep
    // the defaults below.
    static void declare(platform::ClassBuilder<SolidBlock>& c) {
        c.field("size", &SolidBlock::size).field("moving", &SolidBlock::moving).field("trigger", &SolidBlock::trigger);
    }
    // Full edge lengths in the object's own space; the transform's scale comes on top.
    vec3 size{1};
    bool moving = false;
    bool trigger = false;

    void appendWorldTriangles(std::vector<vec3>& out) const override {
        const vec3 h = size * 0.5f;
        vec3 p[8];
        // The three bits of i choose the sign on each axis: bit 0 for x, bit 1 for y, bit 2 for z.
        // Corner 5, binary 101, is (+x, -y, +z). The face table below relies on this numbering.
        for (int i = 0; i < 8; ++i)
            p[i] = transform().transformPoint({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
        // The corners go round each face in the same sense, with cross(b - a, c - a) pointing into
        // the box. For the top, 2, 3, 7 gives x cross z, which is -y. A face listed the other way
        // round would be turned against the other five.
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (auto& f : faces) {
            // Splits the face along its diagonal from the first to the third corner. Both
            // triangles keep the order of the face, and so its direction.
            out.insert(out.end(), {p[f[0]], p[f[1]], p[f[2]]});
            out.insert(out.end(), {p[f[0]], p[f[2]], p[f[3]]});
        }
    }
    bool isTriggerShape() const override { return trigger; }
    // A block counts as static unless the scene sets moving.
    bool isStaticShape() const override { return !moving; }
};

// Two rooms of 6 by 6 metres side by side along X, a wall at x = 0 with a
// doorway for z in [1.4, 2.6], and a closed door object standing in it.
const char* twoRooms = R"({"objects": [
  {"name": "Piso", "layer": "PisoAgente", "position": [0, -0.05, 0], "components": [{"type": "SolidBlock", "size": [12, 0.1, 6]}]},
  {"name": "Muro A", "layer": "Estatico", "position": [0, 1.25, -0.8], "components": [{"type": "SolidBlock", "size": [0.2, 2.5, 4.4]}]},
  {"name": "Muro B", "layer": "Estatico", "position": [0, 1.25, 2.8], "components": [{"type": "SolidBlock", "size": [0.2, 2.5, 0.4]}]},
  {"name": "Puerta", "tag": "Puerta", "layer": "Estatico", "position": [0, 1.1, 2.0],
   "children": [{"name": "Hoja", "components": [{"type": "SolidBlock", "size": [0.05, 2.2, 1.2]}]}]},
  {"name": "Caja", "layer": "Elemento", "position": [-2, 0.25, -2], "components": [{"type": "SolidBlock", "size": [0.5, 0.5, 0.5], "moving": true}]},
  {"name": "Zona", "layer": "Ignore Raycast", "position": [2, 1, -2], "components": [{"type": "SolidBlock", "size": [2, 2, 2], "trigger": true}]},
  {"name": "Enemigo", "position": [-3, 0, 0], "components": [{"type": "NavigationAgent", "speed": 2, "stoppingDistance": 0.3}]}
]})";

class Navigation : public testing_support::EngineFixture {
protected:
    // The order matters: the scene's text names SolidBlock and NavigationAgent, so class and
    // module must be in place before loadScene(), and the agent can be looked up only afterwards.
    // Loading also builds the mesh, since tests find it ready without calling build().
    Navigation() {
        platform::ClassRegistry::global().add<SolidBlock>("SolidBlock");
        platform::installNavigation(engine());
        loadScene(twoRooms);
        agent = component<NavigationAgent>("Enemigo");
        mesh = engine().subsystem<NavigationMesh>();
    }
    // Neither pointer owns anything. The agent belongs to the loaded scene and the mesh to the
    // engine.
    NavigationAgent* agent = nullptr;
    NavigationMesh* mesh = nullptr;
};

}  // namespace

TEST_F(Navigation, TheMeshCoversTheFloorsButNotTheWalls) {
    ASSERT_TRUE(mesh->ready());
    EXPECT_FALSE(mesh->debugTriangles().empty());
    const auto onFloor = mesh->nearestPoint({-3, 0, 0});
    ASSERT_TRUE(onFloor);
    // The mesh is made from cells of a certain height, so it may lie a little off the floor's true
    // surface at y = 0.
    EXPECT_NEAR(onFloor->y, 0.0f, 0.15f);
    // A point inside the wall lands beside it, at least the agent's radius away.
    const auto nearWall = mesh->nearestPoint({0, 0, -2});
    ASSERT_TRUE(nearWall);
    // 0.1 is half the wall's thickness of 0.2, and 0.25 is the clearance asked for beside it.
    EXPECT_GE(std::abs(nearWall->x), 0.1f + 0.25f);
    EXPECT_FALSE(mesh->nearestPoint({30, 0, 30})) << "far off the mesh";
}

TEST_F(Navigation, AgentCrossesTwoRoomsThroughTheDoorwayAndStops) {
    ASSERT_TRUE(agent->setDestination({3, 0, -2}));
    bool throughDoorway = false;
    vec3 crossing{0};
    float previousX = agent->transform().position().x;
    // The way is worked out at the next update, so the remaining distance means nothing while the
    // path is pending; without that test the loop could end before the first step. The limit of
    // 600 frames at 0.02 s is 12 s of game time.
    for (int i = 0; i < 600 && !(agent->remainingDistance() <= agent->stoppingDistance && !agent->pathPending()); ++i) {
        step(1, 0.02);
        const vec3 p = agent->transform().position();
        // A change of sign in x is the moment the agent passes the wall's plane. At 2 m/s it moves
        // 4 cm per frame at most, so the position after the change is close enough to judge z
        // against the doorway.
        if (previousX < 0 && p.x >= 0) {
            throughDoorway = p.z > 1.4f && p.z < 2.6f;
            crossing = p;
        }
        previousX = p.x;
    }
    EXPECT_TRUE(throughDoorway) << "crossed the wall at the doorway (the door object does not block)";
    const vec3 end = agent->transform().position();
    // Taking the agent's own height for the target leaves only the horizontal distance to compare.
    EXPECT_LE(glm::distance(end, vec3(3, end.y, -2)), agent->stoppingDistance + 0.05f);
    EXPECT_FALSE(agent->pathPartial());
    const vec3 stopped = end;
    step(20);
    EXPECT_LT(glm::distance(agent->transform().position(), stopped), 1e-4f) << "an arrived agent stays";
    const vec3 lastLeg = glm::normalize(vec3(end.x - crossing.x, 0, end.z - crossing.z));
    // The last straight stretch runs from the doorway to the end, flattened to the ground. A dot
    // product above 0.95 allows about 18 degrees between it and the agent's forward.
    EXPECT_GT(glm::dot(agent->transform().forward(), lastLeg), 0.95f) << "it turned toward its way";
}

// Whatever its stopping distance, speed and frame time, a walking agent comes
// to read as arrived (the enemy's states wait for exactly that) and then stays.
TEST_F(Navigation, AnAgentReadsAsArrivedAtAnyStoppingDistance) {
    struct Case {
        float stopping, speed, acceleration;
        double dt;
        vec3 to;
    };
    // The last row is the strictest: with a stopping distance of 0, the remaining distance must
    // come down to exactly 0, with no tolerance. The others vary the step length, from about 2 cm
    // per frame at 1.23 m/s and 1/60 s to 7 cm at 3.5 m/s and 0.02 s.
    const Case cases[] = {
        {0.3f, 2, 8, 0.02, {3, 0, -2}},    {0.3f, 1.23f, 8, 1.0 / 60, {-1, 0, 1}},
        {0.5f, 3.5f, 8, 0.02, {2.5f, 0, 1.3f}}, {0.1f, 0.7f, 2, 1.0 / 30, {-2.7f, 0, 2.2f}},
        {1.0f, 4, 20, 0.01, {2, 0, -1}},   {0.0f, 2, 8, 0.02, {-1.5f, 0, -1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stopping " << c.stopping << ", speed " << c.speed << ", dt " << c.dt);
        // Puts the agent back at the start and drops the path of the case before, so the cases do
        // not depend on each other.
        ASSERT_TRUE(agent->warp({-3, 0, 0}));
        agent->stoppingDistance = c.stopping;
        agent->speed = c.speed;
        agent->acceleration = c.acceleration;
        ASSERT_TRUE(agent->setDestination(c.to));
        bool arrived = false;
        for (int i = 0; i < 2000 && !arrived; ++i) {
            step(1, c.dt);
            arrived = !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance;
        }
        EXPECT_TRUE(arrived) << "remaining " << agent->remainingDistance();
        // An agent that overshot or swung about its goal would show up in these extra frames with
        // a larger remaining distance.
        step(10, c.dt);
        EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance) << "an arrived agent stays arrived";
    }
}

TEST_F(Navigation, PathIsPendingUntilTheNextUpdate) {
    // setDestination() only accepts the request. Until the next update pathPending() is true and
    // hasPath() false, so code that waits for arrival must check both the pending state and the
    // distance.
    ASSERT_TRUE(agent->setDestination({2, 0, 2}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // The straight line from (-3, 0) to (2, 2) is already about 5.4 m, and a single frame takes
    // little off it.
    EXPECT_GT(agent->remainingDistance(), 5.0f);
}

TEST_F(Navigation, WarpClearsThePathAndCountsAsArrived) {
    agent->setDestination({2, 0, 2});
    step(5);
    // The height of 3 is not kept: the point is projected onto the mesh, as the check on y shows.
    ASSERT_TRUE(agent->warp({-1, 3, -1}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance reads exactly 0, so the usual test for arrival holds straight
    // after a warp.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.15f) << "put on the mesh";
    EXPECT_FALSE(agent->warp({40, 0, 40}));
}

TEST_F(Navigation, ADestinationOffTheMeshEndsAtTheClosestPoint) {
    // Inside the wall: projected beside it.
    ASSERT_TRUE(agent->setDestination({0, 0, -2}));
    // The way to the wall is under 4 m and the agent walks at 2 m/s, so six seconds leave ample
    // time.
    stepSeconds(6);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance);
    // The point asked for is in the middle of the wall's thickness, as near to one room as to the
    // other. The agent must end in the room it started from.
    EXPECT_LT(agent->transform().position().x, 0.0f) << "stayed on the near side of the wall";
    EXPECT_FALSE(agent->setDestination({0, 0, 40})) << "nowhere near the mesh";
}

TEST_F(Navigation, AnUnreachableDestinationGivesAPartialPath) {
    // A separate floor island, not joined to the rooms.
    auto& island = engine().createObject("Isla");
    // This layer is the one the rooms' floor uses; the new block has to count as floor too.
    island.setLayer(engine().project().layer("PisoAgente"));
    island.transform().setPosition({0, -0.05f, 7.5f});
    island.addComponent<SolidBlock>()->size = vec3(3, 0.1f, 1.5f);
    // The island was added after the scene's load had built the mesh, so the mesh must be built
    // again to contain it. It covers z from 6.75 to 8.25 while the rooms end at 3, which leaves a
    // gap no path can cross.
    ASSERT_TRUE(mesh->build());
    ASSERT_TRUE(agent->setDestination({0, 0, 7.5f}));
    step();
    EXPECT_TRUE(agent->pathPartial());
    // destination() gives the end actually reachable, not the point that was asked for at z = 7.5.
    EXPECT_LT(agent->destination().z, 3.0f) << "the end is the closest reachable point";
}

TEST_F(Navigation, StoppedAndDisabledAgentsDoNotMove) {
    agent->setDestination({3, 0, -2});
    step(10);
    const vec3 here = agent->transform().position();
    const float remaining = agent->remainingDistance();
    agent->setStopped(true);
    step(10);
    // Exact equality: a stopped agent's position is not touched, not even by rounding.
    EXPECT_EQ(agent->transform().position(), here);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), remaining) << "stopping keeps the path";
    agent->setStopped(false);
    step(5);
    // No new destination is given in between, so the agent is walking the path it kept while
    // stopped.
    EXPECT_NE(agent->transform().position(), here);

    agent->setEnabled(false);
    EXPECT_FALSE(agent->isActiveAndEnabled());
    // A disabled agent refuses a destination that an enabled one accepts in another test.
    EXPECT_FALSE(agent->setDestination({2, 0, 2}));
    const vec3 there = agent->transform().position();
    step(10);
    EXPECT_EQ(agent->transform().position(), there);
    // Another component may turn a standing agent: the agent leaves it so.
    agent->setEnabled(true);
    agent->transform().setEulerAngles({0, 45, 0});
    step(5);
    // With nowhere to go, the agent must not write its own rotation back over the 45 degrees set
    // from outside.
    EXPECT_NEAR(agent->transform().eulerAngles().y, 45.0f, 1e-3f);
}

namespace {

class NavigationLimits : public testing_support::EngineFixture {
protected:
    // Loads no scene here, since each case brings its own. The mesh pointer can be fetched once
    // because the engine keeps the same mesh object across scene loads.
    NavigationLimits() {
        platform::ClassRegistry::global().add<SolidBlock>("SolidBlock");
        platform::installNavigation(engine());
        mesh = engine().subsystem<NavigationMesh>();
    }
    NavigationMesh* mesh = nullptr;
};

}  // namespace

// Shapes that would give Recast an empty, huge or unbounded grid: no crash,
// no mesh, and an error naming the object.
TEST_F(NavigationLimits, ShapesOutOfBoundsAreRefusedByName) {
    struct Case {
        const char* what;
        const char* objects;
        const char* named;  // nullptr: nothing to refuse, simply nothing walkable
    };
    // The table below keeps a pointer into this string, so it must stay alive and unchanged while
    // the cases run.
    std::string stacked;
    for (int i = 0; i < 120; ++i)
        stacked += std::string(i ? ", " : "") + R"({"name": "Losa", "layer": "PisoAgente", "position": [0, )" +
                   std::to_string(i * 0.5) + R"(, 0], "components": [{"type": "SolidBlock", "size": [20, 0.1, 20]}]})";
    // The narrow floors are a different outcome from the rest: they are valid shapes that leave no
    // room to walk, so there is no mesh and no error either. In the cases with a sound floor, the
    // message has to name the obstacle and not the floor.
    const Case cases[] = {
        {"120 floors of 20 by 20 m stacked", stacked.c_str(), "Losa"},
        {"a floor 9 cm wide", R"({"name": "Tabla", "layer": "PisoAgente", "components": [{"type": "SolidBlock", "size": [0.09, 0.1, 6]}]})",
         nullptr},
        {"a floor 4 cm by 4 cm", R"({"name": "Baldosa", "layer": "PisoAgente", "components": [{"type": "SolidBlock", "size": [0.04, 0.1, 0.04]}]})",
         nullptr},
        {"a floor of a kilometre", R"({"name": "Llanura", "layer": "PisoAgente", "components": [{"type": "SolidBlock", "size": [1000, 0.1, 1000]}]})",
         "Llanura"},
        {"a scale of 3e8", R"({"name": "Gigante", "layer": "PisoAgente", "scale": 3e8, "components": [{"type": "SolidBlock", "size": [1, 0.1, 1]}]})",
         "Gigante"},
        {"an obstacle far away", R"({"name": "Piso", "layer": "PisoAgente", "components": [{"type": "SolidBlock", "size": [6, 0.1, 6]}]},
          {"name": "Lejos", "layer": "Estatico", "position": [900, 1, 0], "components": [{"type": "SolidBlock"}]})",
         "Lejos"},
        {"an obstacle out of range", R"({"name": "Piso", "layer": "PisoAgente", "components": [{"type": "SolidBlock", "size": [6, 0.1, 6]}]},
          {"name": "Afuera", "children": [{"name": "Bloque", "layer": "Estatico", "position": [0, 0, 2e4], "components": [{"type": "SolidBlock"}]}]})",
         "Afuera/Bloque"},
        {"a column 600 m tall", R"({"name": "Piso", "layer": "PisoAgente", "components": [{"type": "SolidBlock", "size": [6, 0.1, 6]}]},
          {"name": "Columna", "layer": "Estatico", "position": [2, 300, 2], "components": [{"type": "SolidBlock", "size": [0.5, 600, 0.5]}]})",
         "Columna"},
    };
    for (const Case& c : cases) {
        // Each load replaces the scene and rebuilds the mesh, so ready() and lastError() speak of
        // this case alone.
        loadScene(std::string(R"({"objects": [)") + c.objects + "]}");
        EXPECT_FALSE(mesh->ready()) << c.what;
        if (c.named) {
            // The quotes are part of the match, so the whole name has to agree. For a nested
            // object it is the path from its root, as in 'Afuera/Bloque'.
            EXPECT_THAT(mesh->lastError(), testing::HasSubstr(std::string("'") + c.named + "'")) << c.what;
            EXPECT_TRUE(log().contains(mesh->lastError())) << c.what;
        } else {
            // The case before the first narrow floor ended in an error, so this also shows that a
            // new build clears the old message.
            EXPECT_EQ(mesh->lastError(), "") << c.what;
        }
    }
    // A scene within bounds builds after them.
    loadScene(twoRooms);
    // Refused scenes leave nothing behind that would hinder the next build.
    EXPECT_TRUE(mesh->ready());
    EXPECT_EQ(mesh->lastError(), "");
}

namespace {

// The two rooms, with the scene's baked mesh written into a folder of the test's own.
class BakedNavigation : public Navigation {
protected:
    // The base constructor has already loaded the scene and built its mesh by now, so the new
    // folder affects only later calls to build().
    BakedNavigation() {
        static int counter = 0;
        // The process id keeps test runs side by side apart, and the counter does the same for
        // tests within one process.
        root = std::filesystem::temp_directory_path() /
               ("encerrado-bake-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        engine().assets().setRoot(root);
        // The path comes from NavigationMesh itself, so the file lands where build() will look for
        // it.
        bakedFile = root / NavigationMesh::bakedFile("Prueba");
        // Opening an ofstream does not create missing folders, so they must exist before
        // writeBake().
        std::filesystem::create_directories(bakedFile.parent_path());
    }
    ~BakedNavigation() override {
        std::error_code ec;
        // The form with an error code does not throw when removal fails, which matters in a
        // destructor.
        std::filesystem::remove_all(root, ec);
    }

    void writeBake(const std::vector<std::uint8_t>& bytes) {
        // Opening replaces what an earlier call wrote, and the stream closes on return, so a
        // build() that follows reads a complete file.
        std::ofstream out(bakedFile, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The corners of paths across the rooms, all in one list.
    std::vector<vec3> paths() {
        const vec3 ends[][2] = {{{-3, 0, 0}, {3, 0, -2}}, {{-4, 0, 2.5f}, {4, 0, 2.5f}}, {{-2, 0, -2}, {2, 0, 2}}, {{5, 0, -2.5f}, {-5, 0, -2.5f}}};
        std::vector<vec3> corners;
        for (auto& e : ends) {
            // Both results are dereferenced unchecked, so the end points must lie on the rooms'
            // floor. Going through nearestPoint() starts each search on the mesh itself.
            auto path = mesh->findPath(*mesh->nearestPoint(e[0]), *mesh->nearestPoint(e[1]));
            EXPECT_TRUE(path);
            // EXPECT_TRUE does not stop the function, so a missing path has to be skipped here.
            // ASSERT_TRUE is no option in a function that returns a value.
            if (path) corners.insert(corners.end(), path->corners.begin(), path->corners.end());
        }
        return corners;
    }

    std::filesystem::path root, bakedFile;
};

}  // namespace

TEST_F(BakedNavigation, AMatchingBakeIsTakenAndGivesTheSamePaths) {
    ASSERT_TRUE(mesh->ready());
    EXPECT_FALSE(mesh->fromBake()) << "no baked file yet";
    // This list and the triangles are copies of the mesh built from geometry, taken before build()
    // replaces it.
    const auto built = paths();
    const auto triangles = mesh->debugTriangles();
    ASSERT_NE(mesh->bake(), nullptr);
    writeBake(mesh->bake()->encode());

    // The scene has not changed since the bake was written, so its input hash agrees and the file
    // is used in place of a new build.
    ASSERT_TRUE(mesh->build());
    EXPECT_TRUE(mesh->fromBake());
    EXPECT_EQ(mesh->debugTriangles(), triangles);
    // Compared exactly, float by float: the baked mesh must be the same data, not merely a similar
    // surface.
    EXPECT_EQ(paths(), built);
    // An agent walks it as before.
    ASSERT_TRUE(agent->setDestination({3, 0, -2}));
    stepSeconds(8);
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance);

    // The matching file is still in its place, so only this setting makes the next build work from
    // the geometry.
    mesh->setUseBaked(false);
    ASSERT_TRUE(mesh->build());
    EXPECT_FALSE(mesh->fromBake());
}

TEST_F(BakedNavigation, AStaleOrDamagedBakeFallsBackToBuilding) {
    ASSERT_TRUE(mesh->ready());
    const auto built = paths();
    // Encoded and kept here because every later build() replaces the mesh's current bake.
    const std::vector<std::uint8_t> good = mesh->bake()->encode();
    struct Case {
        const char* what;
        std::function<std::vector<std::uint8_t>()> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"cut short", [&] { return std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2); }, "size does not match"},
        {"not a bake", [&] { return std::vector<std::uint8_t>(good.size(), 'x'); }, "not a baked navigation mesh"},
        {"a vertex index out of range",
         [&] {
             std::string error;
             auto b = platform::NavigationBake::decode(good, error);
             // 60000 fits the 16-bit index but lies far past the mesh's vertices. The file's
             // layout stays correct, so only the check of its contents can refuse it.
             b->polys[0] = 60000;
             return b->encode();
         },
         "names a missing vertex"},
        {"baked from other geometry",
         [&] {
             std::string error;
             auto b = platform::NavigationBake::decode(good, error);
             // Flipping one bit guarantees a different hash. Everything else in the bake is sound,
             // so decode() accepts it and only the comparison with the scene's geometry turns it
             // down.
             b->inputHash ^= 1;
             return b->encode();
         },
         "was baked from other geometry"},
    };
    for (const Case& c : cases) {
        writeBake(c.bytes());
        // An unusable file is not a failure of build(): it still returns true, and the mesh comes
        // from the geometry with the same paths as before.
        ASSERT_TRUE(mesh->build()) << c.what;
        EXPECT_FALSE(mesh->fromBake()) << c.what;
        EXPECT_EQ(paths(), built) << c.what;
        // The log gathers messages over all the cases, which works because each case looks for a
        // different phrase.
        EXPECT_TRUE(log().contains(c.logged)) << c.what;
    }
    // A wall moved after baking: the good file no longer matches.
    writeBake(good);
    // The wall moves only 0.2 m along z, which widens the doorway to 1.4 m. Shape and size stay
    // the same, so the hash must take in positions too.
    find("Muro A")->transform().setPosition({0, 1.25f, -1.0f});
    ASSERT_TRUE(mesh->build());
    EXPECT_FALSE(mesh->fromBake());
}
