/*
 * Reads triangle meshes from JSON and checks them. Loading a file goes through parse, which tests
 * the layout of the data while copying it and then calls problem() for the rules on the finished
 * mesh. A failure at any stage gives a null pointer and a message in error, so no half-read mesh
 * gets out.
 */
#include "platform/physics/CollisionMesh.h"

#include <cmath>

#include "platform/core/JsonFile.h"

namespace platform {

std::shared_ptr<CollisionMesh> CollisionMesh::parse(const nlohmann::json& data, std::string& error) {
    if (!data.is_object()) {
        error = "a mesh must be an object with \"vertices\" and \"triangles\"";
        return nullptr;
    }
    auto mesh = std::make_shared<CollisionMesh>();
    auto vertices = data.find("vertices");
    auto triangles = data.find("triangles");
    // Both lookups are compared with end() before use, because a missing key has no value to ask
    // for its type.
    if (vertices == data.end() || !vertices->is_array() || triangles == data.end() || !triangles->is_array()) {
        error = "a mesh needs the arrays \"vertices\" and \"triangles\"";
        return nullptr;
    }
    mesh->vertices.reserve(vertices->size());
    for (size_t i = 0; i < vertices->size(); ++i) {
        const auto& v = (*vertices)[i];
        // The array and size tests come first, so the elements are only indexed once there are
        // exactly three.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            error = "vertex " + std::to_string(i) + " must be three numbers";
            return nullptr;
        }
        mesh->vertices.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    mesh->triangles.reserve(triangles->size());
    for (size_t i = 0; i < triangles->size(); ++i) {
        const auto& t = (*triangles)[i];
        // Refuses 1.0 as well as 1.5, since JSON numbers written with a fraction are stored as
        // floating point.
        if (!t.is_number_integer()) {
            error = "triangle index " + std::to_string(i) + " must be an integer";
            return nullptr;
        }
        mesh->triangles.push_back(t.get<int>());
    }
    // Overwrites whatever the caller had in error, so it is empty after success.
    error = mesh->problem();
    if (!error.empty()) return nullptr;
    return mesh;
}

std::shared_ptr<CollisionMesh> CollisionMesh::load(const std::filesystem::path& file, std::string& error) {
    std::vector<std::string> errors;
    auto data = JsonFile::read(file, errors);
    if (!data) {
        // Only the first reading error is passed on; the general message covers a failure that
        // left none.
        error = errors.empty() ? "cannot read " + file.string() : errors.front();
        return nullptr;
    }
    auto mesh = parse(*data, error);
    // Parse knows nothing of the file, so its name is put in front here.
    if (!mesh) error = file.filename().string() + ": " + error;
    return mesh;
}

std::string CollisionMesh::problem() const {
    // Needs its own test, as zero indices would pass the multiple-of-3 check.
    if (triangles.empty()) return "the mesh has no triangles";
    if (triangles.size() % 3 != 0)
        return "the triangle list has " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
    for (size_t i = 0; i < vertices.size(); ++i) {
        const vec3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return "vertex " + std::to_string(i) + " is not a finite point";
    }
    // With 4 vertices the valid indices are 0 to 3; both -1 and 4 are refused. The message gives
    // the bad index value, not its position in the list.
    for (size_t i = 0; i < triangles.size(); ++i)
        if (triangles[i] < 0 || triangles[i] >= static_cast<int>(vertices.size()))
            return "triangle index " + std::to_string(triangles[i]) + " is outside the " +
                   std::to_string(vertices.size()) + " vertices";
    return {};
}

}  // namespace platform
