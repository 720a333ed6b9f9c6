// libFuzzer target for mesh files: the JSON reader the asset loader uses, then
// the mesh parser. A mesh it accepts must be sound enough to draw: indices in
// range, whole triangles, unit normals, finite bounds.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/JsonFile.h"
#include "platform/render/Mesh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> errors;
    const auto json = platform::JsonFile::parse(std::string(reinterpret_cast<const char*>(data), size), "m.json", errors);
    if (!json) return 0;
    std::string error;
    const auto mesh = platform::Mesh::parse(*json, "m.json", error);
    if (!mesh) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!mesh->validate().empty() || mesh->submeshes.size() > platform::Mesh::maxSubmeshes) std::abort();
    if (mesh->normals.size() != mesh->positions.size() || mesh->uvs.size() != mesh->positions.size()) std::abort();
    for (const auto& n : mesh->normals)
        if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z)) std::abort();
    for (const auto& b : {mesh->boundsMin(), mesh->boundsMax()})
        if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.z)) std::abort();
    return 0;
}
