// Mesh colliders from files and inline data, bad mesh data, the layer
// matrix from the project, and the shapes offered to navigation and debug views.
#include <gtest/gtest.h>

#include "platform/core/Project.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "tests/platform/physics/PhysicsFixture.h"

using platform::vec3;

namespace physics_tests {
namespace {

class Shapes : public PhysicsFixture {};

TEST_F(Shapes, ConvexMeshFromAFileIsAnExactTriggerThatFollowsItsScale) {
    // The vision cone: apex at the origin, 8 m along +z, 3.5 m wide at its end.
    loadScene(R"({"objects": [
      {"name": "Vista", "components": [{"type": "MeshCollider", "mesh": "meshes/cono_vision.json", "convex": true, "isTrigger": true},
                                       {"type": "PhysicsProbe", "label": "vista"}]},
      {"name": "Dentro", "position": [0, 0, 5], "components": [{"type": "SphereCollider", "radius": 0.2}]},
      {"name": "Lado", "position": [1.8, 0, 5], "components": [{"type": "SphereCollider", "radius": 0.2}]},
      {"name": "Fuera", "position": [3.2, 0, 4], "components": [{"type": "SphereCollider", "radius": 0.2}]}
    ]})");
    // Nothing moves here, so the enters must come from the overlaps found in the very first step.
    // Fuera sits at z = 4, where the cone is 1.75 m in radius, and its nearest side is at x = 3.0.
    step(1);
    // Drops the stays that the same step also records, leaving the enters in journal order.
    auto entered = [] {
        std::vector<std::string> out;
        for (auto& c : calls("vista"))
            if (c.rfind("vista.enter", 0) == 0) out.push_back(c);
        return out;
    };
    // At z = 5 the cone's radius is about 2.1 m; "Fuera" is inside its bounds, not inside it.
    EXPECT_EQ(entered(), (std::vector<std::string>{"vista.enter(Dentro)", "vista.enter(Lado)"}));
    // Cleared so that the next comparison sees just the calls made after the scale change.
    testing_support::journal().clear();
    // Narrowed along x, as the sight does while chasing.
    find("Vista")->transform().setLocalScale(vec3(0.6f, 1, 1));
    step(1);
    // At 0.6 the cone reaches about 1.3 m sideways at z = 5. Lado's nearest side is at 1.8 - 0.2 =
    // 1.6, so it exits, while Dentro on the axis stays.
    EXPECT_EQ(calls("vista"), (std::vector<std::string>{"vista.stay(Dentro)", "vista.exit(Lado)"}));
}

TEST_F(Shapes, TriangleMeshFloorHoldsBodies) {
    // The index order of the floor decides which side is solid. For 0, 2, 1 the edges (10, 0, 10)
    // and (10, 0, 0) cross to +y, so the face points up; swapping two indices would turn it over
    // and break both the landing and the downward ray.
    loadScene(R"({"objects": [
      {"name": "Rampa", "layer": "Estatico", "components": [{"type": "MeshCollider",
        "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]], "triangles": [0, 2, 1, 0, 3, 2]}]},
      {"name": "Bola", "position": [0, 2, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.25}]},
      {"name": "Escalada", "position": [2, 2, 0], "scale": [1, 1, 1], "components": [{"type": "RigidBody"},
        {"type": "MeshCollider", "convex": true, "vertices": [[-0.2,-0.2,-0.2],[0.2,-0.2,-0.2],[0.2,0.2,-0.2],[-0.2,0.2,-0.2],
                                                              [-0.2,-0.2,0.2],[0.2,-0.2,0.2],[0.2,0.2,0.2],[-0.2,0.2,0.2]],
         "triangles": [0,3,2, 0,2,1, 4,5,6, 4,6,7, 0,4,7, 0,7,3, 1,2,6, 1,6,5, 0,1,5, 0,5,4, 3,7,6, 3,6,2]}]}
    ]})");
    // The drops are under 2 m and take about 0.6 s, which leaves more than a second to settle.
    stepSeconds(2);
    // At rest each centre sits its own half height above y = 0: the radius 0.25 for the ball, 0.2
    // for the box-shaped mesh.
    EXPECT_NEAR(find("Bola")->transform().position().y, 0.25f, 0.02f);
    EXPECT_NEAR(find("Escalada")->transform().position().y, 0.2f, 0.015f) << "a convex mesh rides its body";
    platform::RaycastHit hit;
    // Cast at x = -3, z = -3, away from both bodies, and masked to the floor's layer. A miss must
    // stop the test, since the checks below read the hit.
    ASSERT_TRUE(world().raycast(vec3(-3, 5, -3), vec3(0, -1, 0), 10, mask({"Estatico"}), hit));
    EXPECT_NEAR(hit.point.y, 0, 1e-4);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4);
    // Seen from below, the single-sided floor lets the ray through.
    EXPECT_FALSE(world().raycast(vec3(-3, -5, -3), vec3(0, 1, 0), 10, mask({"Estatico"}), hit));
}

TEST_F(Shapes, BadMeshDataLeavesTheColliderOutWithAWarning) {
    struct Case {
        const char* fields;
        const char* problem;
    };
    // Each row breaks one rule: index 3 is one past the last of three vertices, two indices do not
    // fill a triangle, the file does not exist, and the last gives vertices alone. The problem
    // texts differ, so a warning logged for one row cannot satisfy another.
    const Case cases[] = {
        {R"("vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, 3])", "outside the 3 vertices"},
        {R"("vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1])", "not a multiple of 3"},
        {R"("mesh": "meshes/no_existe.json")", "could not be loaded"},
        {R"("vertices": [[0,0,0]])", "no triangles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        loadScene(std::string(R"({"objects": [{"name": "Malla", "components": [{"type": "MeshCollider", )") + c.fields +
                  "}]}]}");
        // Stepping checks that the collider stays out while the simulation runs, not just right
        // after loading.
        step(2);
        EXPECT_FALSE(component<platform::MeshCollider>("Malla")->inWorld());
        EXPECT_TRUE(log().contains(c.problem)) << "warned";
        platform::RaycastHit hit;
        EXPECT_FALSE(world().raycast(vec3(0.2f, 0.2f, -5), vec3(0, 0, 1), 10, ~0u, hit));
    }
}

TEST_F(Shapes, MeshFilesAreCheckedBeforeUse) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // The rows fail at different checks: the top-level type, a missing "triangles" array, a vertex
    // with two numbers, a fractional index, and a negative one. The -1 is a valid integer, so it
    // takes the range check to catch it.
    const Case cases[] = {
        {R"([1, 2, 3])", "must be an object"},
        {R"({"vertices": []})", "needs the arrays"},
        {R"({"vertices": [[0, 0]], "triangles": []})", "vertex 0 must be three numbers"},
        {R"({"vertices": [[0, 0, 0]], "triangles": [0.5]})", "must be an integer"},
        {R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, -1]})", "outside"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that text left by an earlier row cannot satisfy this one.
        std::string error;
        EXPECT_EQ(platform::CollisionMesh::parse(nlohmann::json::parse(c.json), error), nullptr) << c.json;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.json << ": " << error;
    }
    std::string error;
    auto ok = platform::CollisionMesh::parse(nlohmann::json::parse(R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, 2]})"), error);
    ASSERT_NE(ok, nullptr) << error;
    // Counts triangles, not indices: three indices make one.
    EXPECT_EQ(ok->triangleCount(), 1);
}

TEST_F(Shapes, LayerMatrixComesFromTheProject) {
    std::vector<std::string> errors;
    // Of the four "ignore" entries only the first is a usable pair. The others name an unknown
    // layer, hold a single name, or are not a list.
    auto project = platform::Project::parse(nlohmann::json::parse(R"({
      "layers": ["Default", "Suelo", "Fantasma", "Jugador"],
      "physics": {"ignore": [["Suelo", "Fantasma"], ["Jugador", "Nadie"], ["Suelo"], "Jugador"]}
    })"), "project.json", errors);
    ASSERT_TRUE(project) << (errors.empty() ? "" : errors.front());
    const auto matrix = platform::LayerMatrix::fromProject(*project, errors);
    // One error for each unusable entry; they do not stop the good pair from taking effect.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("unknown layer 'Nadie'"), std::string::npos) << errors[0];
    // Layers are numbered by their place in the list: Default 0, Suelo 1, Fantasma 2, Jugador 3.
    // One entry in the project must block the pair in both directions.
    EXPECT_FALSE(matrix.collides(1, 2));
    EXPECT_FALSE(matrix.collides(2, 1));
    EXPECT_TRUE(matrix.collides(1, 3));
    EXPECT_TRUE(matrix.collides(2, 2));
    // Every bit stays set except bit 2, including bits for numbers the project gives no name.
    EXPECT_EQ(matrix.maskFor(1), ~(1u << 2));

    // In play: a body on an ignored layer falls through the floor.
    engine().setProject(*project);
    loadScene(R"({"objects": [
      {"name": "Piso", "layer": "Suelo", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [10, 1, 10]}]},
      {"name": "Bola", "layer": "Default", "position": [0, 1, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.2}]},
      {"name": "Fantasma", "layer": "Fantasma", "position": [2, 1, 0], "components": [{"type": "RigidBody"}, {"type": "SphereCollider", "radius": 0.2}]}
    ]})");
    EXPECT_TRUE(log().contains("unknown layer 'Nadie'")) << "the project's problems are logged";
    // Free fall for 1.5 s covers about 11 m, so a body that passes the floor ends far below the -3
    // tested, while the ball on Default rests at its radius.
    stepSeconds(1.5);
    EXPECT_NEAR(find("Bola")->transform().position().y, 0.2f, 0.02f);
    EXPECT_LT(find("Fantasma")->transform().position().y, -3);
}

TEST_F(Shapes, CollidersOfferTheirWorldTrianglesAndDebugShapes) {
    loadScene(R"({"objects": [
      {"name": "Muro", "layer": "Estatico", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 1, 1],
       "components": [{"type": "BoxCollider", "size": [1, 2, 0.5], "center": [0.5, 0, 0]}]},
      {"name": "Puerta", "layer": "Elemento", "components": [{"type": "RigidBody", "isKinematic": true}],
       "children": [{"name": "Hoja", "components": [{"type": "CapsuleCollider", "isTrigger": true}]}]}
    ]})");
    auto* wall = component<platform::BoxCollider>("Muro");
    std::vector<vec3> triangles;
    wall->appendWorldTriangles(triangles);
    // A flat list with three corners per triangle: six box faces, two triangles each, 12 * 3 = 36.
    ASSERT_EQ(triangles.size(), 36u);
    // Scaled 2 along its own x, which the turn lays along world -z; centre
    // offset 0.5 (scaled: 1) the same way.
    vec3 lo(1e9f), hi(-1e9f);
    for (const vec3& p : triangles) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The scaled box measures 2 by 2 by 0.5; the turn swaps x and z, giving 0.5 by 2 by 2. Its
    // centre moves from (1, 2, 3) by 1 along -z to (1, 2, 2), so the corners are (0.75, 1, 1) and
    // (1.25, 3, 3).
    EXPECT_LT(glm::length(lo - vec3(0.75f, 1, 1)), 1e-4f);
    EXPECT_LT(glm::length(hi - vec3(1.25f, 3, 3)), 1e-4f);
    EXPECT_TRUE(wall->isStaticShape());
    EXPECT_FALSE(wall->isTriggerShape());

    auto* leaf = component<platform::Collider>("Hoja");
    // Hoja has no body of its own; the kinematic one on its parent is enough to make it
    // non-static.
    EXPECT_FALSE(leaf->isStaticShape()) << "a body moves it";
    EXPECT_TRUE(leaf->isTriggerShape());
    wall->setEnabled(false);
    // The call appends to the vector, so the earlier 36 corners must go before emptiness can prove
    // anything.
    triangles.clear();
    wall->appendWorldTriangles(triangles);
    EXPECT_TRUE(triangles.empty()) << "a disabled collider offers nothing";

    // The wall is still disabled at this point, which leaves the capsule as the single shape
    // listed.
    const auto shapes = world().debugShapes();
    ASSERT_EQ(shapes.size(), 1u);
    // Puerta is on Elemento, yet its child reports Default: a child does not take over its
    // parent's layer.
    EXPECT_EQ(shapes[0].layer, "Default");
    EXPECT_EQ(shapes[0].object, "Puerta/Hoja");
    EXPECT_EQ(shapes[0].kind, platform::ShapeKind::Capsule);
    EXPECT_TRUE(shapes[0].trigger);
    EXPECT_TRUE(shapes[0].attached);
    // The scene gives the capsule no dimensions, so these are its defaults; the third component is
    // 0 for this shape.
    EXPECT_EQ(shapes[0].size, vec3(0.5f, 2, 0));
    EXPECT_FALSE(shapes[0].triangles.empty());
}

}  // namespace
}  // namespace physics_tests
