// The body's generated meshes: read by the mesh reader, watertight, facing
// outward, and about the size of the bone they dress.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/render/Mesh.h"
#include "tests/tools/GeneratedFolder.h"

namespace {

using platform::vec3;

std::shared_ptr<platform::Mesh> loadMesh(const std::string& file) {
    std::string error;
    auto mesh = platform::Mesh::load(generatedRigs() / file, error);
    EXPECT_NE(mesh, nullptr) << file << ": " << error;
    return mesh;
}

std::set<std::string> meshFiles() {
    std::set<std::string> files;
    const auto manifest = readManifest(generatedRigs());
    if (!manifest.is_object()) return files;
    for (const auto& b : manifest["psicopata"]["bones"]) files.insert(b["mesh"]["file"].get<std::string>());
    for (const auto& f : manifest["psicopata"]["face"]) files.insert(f["file"].get<std::string>());
    files.insert(manifest["psicopata"]["weapon"]["file"].get<std::string>());
    return files;
}

TEST(GeneratedMeshes, AreWatertightAndFaceOutward) {
    const std::set<std::string> files = meshFiles();
    ASSERT_GE(files.size(), 15u);
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        auto mesh = loadMesh(file);
        ASSERT_NE(mesh, nullptr);
        ASSERT_GT(mesh->triangleCount(), 8u);
        // Every edge, by where its ends are, is walked once each way.
        using Point = std::tuple<float, float, float>;
        std::map<std::pair<Point, Point>, int> edges;
        double volume = 0;
        for (const auto& sub : mesh->submeshes)
            for (size_t i = 0; i + 2 < sub.size(); i += 3) {
                const vec3 p[3] = {mesh->positions[sub[i]], mesh->positions[sub[i + 1]], mesh->positions[sub[i + 2]]};
                volume += glm::dot(p[0], glm::cross(p[1], p[2])) / 6.0;
                for (int k = 0; k < 3; ++k) {
                    const vec3 a = p[k], b = p[(k + 1) % 3];
                    ++edges[{{a.x, a.y, a.z}, {b.x, b.y, b.z}}];
                }
            }
        int open = 0;
        for (const auto& [edge, count] : edges) {
            auto back = edges.find({edge.second, edge.first});
            if (count != 1 || back == edges.end() || back->second != 1) ++open;
        }
        EXPECT_EQ(open, 0) << "edges without their twin";
        // Faces outward: the engine draws the side cross(b - a, c - a) points to.
        EXPECT_GT(volume, 0);
        const vec3 size = mesh->boundsMax() - mesh->boundsMin();
        EXPECT_LT(std::max({size.x, size.y, size.z}), 0.7f) << "one bone's part, not the whole man";
    }
}

}  // namespace
