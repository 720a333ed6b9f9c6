// Meshes: the built-in shapes face outward and fit their sizes; mesh files
// are checked before anything is drawn.
#include <gmock/gmock.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/render/RenderFixture.h"

using testing::HasSubstr;
using namespace platform;

namespace {

// Meshes reach these tests by two routes: shapes made by name through MeshPrimitives::make, and
// JSON written into the scratch folder and loaded as assets. The shape tests compare bounds and
// winding with a table of expected sizes. The file tests check what is filled in when data is
// absent, and that a bad file gives no mesh and an error naming the reason. The parameter structs
// feed the table-driven tests, one case per row.
struct Shape {
    const char* name;
    vec3 min, max;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows the shape's name
// instead of the struct's raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class Primitives : public testing::TestWithParam<Shape> {};

TEST_P(Primitives, FaceOutwardAndFitTheirSize) {
    auto mesh = MeshPrimitives::make(GetParam().name);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->validate(), "");
    // With no triangles the winding loop below would check nothing and still pass.
    ASSERT_GT(mesh->triangleCount(), 0u);
    EXPECT_EQ(mesh->normals.size(), mesh->positions.size());
    EXPECT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(mesh->boundsMin()[k], GetParam().min[k], 1e-4) << k;
        EXPECT_NEAR(mesh->boundsMax()[k], GetParam().max[k], 1e-4) << k;
    }
    // Every triangle's front (cross(b - a, c - a)) is the side its normals
    // point to; a wrong winding would be culled away and never seen.
    const auto& p = mesh->positions;
    const auto& n = mesh->normals;
    for (auto& s : mesh->submeshes)
        for (size_t i = 0; i < s.size(); i += 3) {
            // For a = (0,0,0), b = (0,1,0), c = (1,0,0) the cross product is (0,0,-1), so that
            // order faces -Z. A triangle without area gives a zero vector and fails the strict
            // comparison below.
            const vec3 face = glm::cross(p[s[i + 1]] - p[s[i]], p[s[i + 2]] - p[s[i]]);
            // Only the sign matters, so the three normals are summed without averaging. Dividing i
            // by 3 turns an index position into a triangle number within its submesh: 6 becomes 2.
            EXPECT_GT(glm::dot(face, n[s[i]] + n[s[i + 1]] + n[s[i + 2]]), 0) << "triangle " << i / 3;
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Primitives,
                         testing::Values(Shape{"box", vec3(-0.5f), vec3(0.5f)},
                                         Shape{"sphere", vec3(-0.5f), vec3(0.5f)},
                                         Shape{"capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                         Shape{"cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
                                         Shape{"plane", {-5, 0, -5}, {5, 0, 5}},
                                         Shape{"quad", {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}),
                         [](const auto& shape) { return std::string(shape.param.name); });

TEST(Primitive, QuadAndPlaneFaceWhereTheirNamesSay) {
    EXPECT_EQ(MeshPrimitives::make("quad")->normals[0], vec3(0, 0, -1));
    EXPECT_EQ(MeshPrimitives::make("plane")->normals[0], vec3(0, 1, 0));
    // An unknown name gives null rather than some default shape; the cube is called "box".
    EXPECT_FALSE(MeshPrimitives::make("cube"));
}

class MeshFiles : public render_tests::RenderFixture {};

TEST_F(MeshFiles, AFileWithoutNormalsGetsThemFromItsFaces) {
    // One triangle in the XY plane, wound to face -Z.
    writeAsset("meshes/tri.json", R"({ "positions": [0, 0, 0,  0, 1, 0,  1, 0, 0], "triangles": [0, 1, 2] })");
    loadScene(R"({ "objects": [ { "name": "T", "components": [ { "type": "MeshRenderer", "mesh": "meshes/tri.json",
        "materials": [] } ] } ] })");
    auto mesh = component<MeshRenderer>("T")->mesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->normals.size(), 3u);
    EXPECT_NEAR(mesh->normals[0].z, -1, 1e-6);
    EXPECT_EQ(mesh->uvs.size(), 3u);
    // The bounds are taken per axis: x = 1 comes from the third vertex and y = 1 from the second,
    // so no single vertex lies at this corner.
    EXPECT_EQ(mesh->boundsMax(), vec3(1, 1, 0));
}

struct BadMesh {
    const char* text;
    // A fragment expected inside the error, not the whole message.
    const char* problem;
};

void PrintTo(const BadMesh& m, std::ostream* os) { *os << m.problem; }

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadMeshes : public render_tests::RenderFixture, public testing::WithParamInterface<BadMesh> {};

TEST_P(BadMeshes, AreRefusedWithTheReason) {
    writeAsset("meshes/mala.json", GetParam().text);
    std::string error;
    EXPECT_FALSE(engine().assets().load<Mesh>("meshes/mala.json", error));
    EXPECT_THAT(error, HasSubstr(GetParam().problem));
}

// Each row is meant to fail for one reason. 1e39 is a valid double but exceeds the largest float,
// about 3.4e38. "either" is expected both when triangles and submeshes are absent and when both
// are given.
INSTANTIATE_TEST_SUITE_P(
    Files, BadMeshes,
    testing::Values(BadMesh{R"({ "triangles": [0, 1, 2] })", "\"positions\""},
                    BadMesh{R"({ "positions": [0, 0], "triangles": [] })", "three per vertex"},
                    BadMesh{R"({ "positions": [0, 1e39, 0], "triangles": [0, 0, 0] })", "finite numbers"},
                    BadMesh{R"({ "positions": [0, 0, 0], "uvs": [-1e300, 0], "triangles": [] })", "finite numbers"},
                    BadMesh{R"({ "positions": [0, 0, 0], "triangles": [0, 0, 5] })", "names vertex 5"},
                    BadMesh{R"({ "positions": [0, 0, 0], "triangles": [0, 0] })", "whole triangles"},
                    BadMesh{R"({ "positions": [0, 0, 0], "triangles": [-1, 0, 0] })", "vertex indices"},
                    BadMesh{R"({ "positions": [0, 0, 0] })", "either"},
                    BadMesh{R"({ "positions": [0, 0, 0], "triangles": [], "submeshes": [] })", "either"},
                    BadMesh{R"({ "positions": [0, 0, 0], "normals": [0, 1, 0, 0, 1, 0], "triangles": [] })",
                            "as many normals"},
                    BadMesh{R"({ "positions": [0, 0, 0], "uvs": [0], "triangles": [] })", "two per vertex"},
                    BadMesh{R"({ "positions": [0, 0, 0], "normals": [0, 0, 0], "triangles": [0, 0, 0] })",
                            "zero normal"}));


TEST_F(MeshFiles, MoreSubmeshesThanMaterialSlotsCanHoldAreRefused) {
    std::string lists;
    // The <= makes one list more than the limit: 257 for a limit of 256. The lists are empty, so
    // their number is what gets the file refused.
    for (size_t i = 0; i <= Mesh::maxSubmeshes; ++i) lists += i ? ", []" : "[]";
    writeAsset("meshes/muchas.json", R"({ "positions": [0, 0, 0], "submeshes": [)" + lists + "] }");
    std::string error;
    EXPECT_FALSE(engine().assets().load<Mesh>("meshes/muchas.json", error));
    EXPECT_THAT(error, HasSubstr("at most 256 submeshes"));
}

}  // namespace
