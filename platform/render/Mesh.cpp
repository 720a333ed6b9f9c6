/*
 * Builds triangle meshes from JSON, checks them and derives their normals and bounds. Load reads
 * the file and calls parse, which fills the lists, runs validate and only then works out what is
 * left. Code that fills a mesh by hand needs the same order, as computeNormals uses the indices
 * unchecked. The version is not raised by any of this; whoever changes the data calls touch.
 */
#include "platform/render/Mesh.h"

#include "platform/core/JsonFile.h"

#include <cmath>
#include <limits>

namespace platform {

size_t Mesh::triangleCount() const {
    size_t n = 0;
    // Whole triangles only: 7 indices count as 2.
    for (auto& s : submeshes) n += s.size() / 3;
    return n;
}

void Mesh::computeNormals() {
    // In double: a cross product of float-sized coordinates overflows a float.
    std::vector<glm::dvec3> sums(positions.size(), glm::dvec3(0));
    // Each face adds its normal to its three corners, so faces that share a vertex blend there.
    // Indices after the last whole triangle are skipped.
    for (auto& s : submeshes)
        for (size_t i = 0; i + 2 < s.size(); i += 3) {
            const glm::dvec3 a(positions[s[i]]), b(positions[s[i + 1]]), c(positions[s[i + 2]]);
            const glm::dvec3 n = glm::cross(b - a, c - a);  // weighted by area
            for (size_t k = 0; k < 3; ++k) sums[s[i + k]] += n;
        }
    normals.resize(positions.size());
    for (size_t i = 0; i < sums.size(); ++i) {
        const double length = glm::length(sums[i]);
        // A vertex that no face uses, or whose faces have no area or cancel out, has a zero sum;
        // it gets straight up instead of the NaN of 0 / 0.
        normals[i] = length > 0 && std::isfinite(length) ? vec3(sums[i] / length) : vec3(0, 1, 0);
    }
}

void Mesh::computeBounds() {
    // An empty mesh gets a point at the origin, as front() needs at least one position.
    if (positions.empty()) {
        boundsMin_ = boundsMax_ = vec3(0);
        return;
    }
    boundsMin_ = boundsMax_ = positions.front();
    for (const vec3& p : positions) {
        boundsMin_ = glm::min(boundsMin_, p);
        boundsMax_ = glm::max(boundsMax_, p);
    }
}

// Returns the first problem found. Empty normals or uvs pass, because parse fills them in
// afterwards.
std::string Mesh::validate() const {
    if (positions.size() > maxVertices) return "too many vertices";
    if (!normals.empty() && normals.size() != positions.size()) return "as many normals as positions are needed";
    if (!uvs.empty() && uvs.size() != positions.size()) return "as many uvs as positions are needed";
    for (size_t s = 0; s < submeshes.size(); ++s) {
        if (submeshes[s].size() % 3 != 0)
            return "submesh " + std::to_string(s) + " does not hold whole triangles";
        // Indices count from 0, so with 4 vertices 3 is the last one allowed.
        for (std::uint32_t i : submeshes[s])
            if (i >= positions.size())
                return "submesh " + std::to_string(s) + " names vertex " + std::to_string(i) + " of " +
                       std::to_string(positions.size());
    }
    return {};
}

std::shared_ptr<Mesh> Mesh::load(const std::filesystem::path& file, std::string& error) {
    std::vector<std::string> errors;
    auto data = JsonFile::read(file, errors);
    if (!data) {
        error = errors.empty() ? file.string() + ": cannot be read" : errors.front();
        return nullptr;
    }
    return parse(*data, file.string(), error);
}

namespace {
// Appends a flat list whose length must be a multiple of `group`: in threes, 9 numbers are 3
// vertices and 10 are refused. The size is checked before reserving, which bounds the memory
// taken. On failure `out` may be partly filled.
bool readNumbers(const nlohmann::json& j, size_t group, std::vector<float>& out) {
    if (!j.is_array() || j.size() % group != 0 || j.size() / group > Mesh::maxVertices) return false;
    out.reserve(j.size());
    for (auto& v : j) {
        if (!v.is_number()) return false;
        // A number too large for a float would be an infinite point.
        const double d = v.get<double>();
        // The negated test also refuses NaN, for which every <= is false.
        if (!(std::abs(d) <= std::numeric_limits<float>::max())) return false;
        out.push_back(static_cast<float>(d));
    }
    return true;
}

// `total` runs on across calls, so the limit holds for all submeshes together and not for each
// list.
bool readIndices(const nlohmann::json& j, std::vector<std::uint32_t>& out, size_t& total) {
    if (!j.is_array()) return false;
    total += j.size();
    if (total > Mesh::maxIndices) return false;
    out.reserve(j.size());
    for (auto& v : j) {
        // Non-negative integers pass whether the JSON value is stored as signed or unsigned; 1.0
        // is a float and is refused.
        if (!v.is_number_unsigned() && !(v.is_number_integer() && v.get<long long>() >= 0)) return false;
        const auto i = v.get<unsigned long long>();
        // Checked before the cast, which would wrap 4294967296 round to a valid-looking 0.
        if (i > 0xffffffffull) return false;
        out.push_back(static_cast<std::uint32_t>(i));
    }
    return true;
}
}  // namespace

std::shared_ptr<Mesh> Mesh::parse(const nlohmann::json& data, const std::string& file, std::string& error) {
    auto fail = [&](const std::string& message) {
        error = file + ": " + message;
        return nullptr;
    };
    if (!data.is_object()) return fail("a mesh is an object");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::filesystem::path(file).stem().string();
    // One buffer serves positions, normals and uvs. readNumbers appends, so it is cleared before
    // each reuse.
    std::vector<float> f;
    if (!data.contains("positions") || !readNumbers(data["positions"], 3, f))
        return fail("\"positions\" must be a list of finite numbers, three per vertex");
    for (size_t i = 0; i < f.size(); i += 3) mesh->positions.emplace_back(f[i], f[i + 1], f[i + 2]);
    if (data.contains("normals")) {
        f.clear();
        if (!readNumbers(data["normals"], 3, f)) return fail("\"normals\" must be a list of finite numbers, three per vertex");
        for (size_t i = 0; i < f.size(); i += 3) {
            const vec3 n(f[i], f[i + 1], f[i + 2]);
            // A zero normal would normalise to NaN and light nothing.
            const float length = glm::length(n);
            // Finite numbers can still have an infinite length: (1e30, 0, 0) squares to 1e60,
            // beyond a float, and is refused here too.
            if (!(length > 1e-12f) || !std::isfinite(length)) return fail("\"normals\" must not hold a zero normal");
            mesh->normals.push_back(n / length);
        }
    }
    if (data.contains("uvs")) {
        f.clear();
        if (!readNumbers(data["uvs"], 2, f)) return fail("\"uvs\" must be a list of finite numbers, two per vertex");
        for (size_t i = 0; i < f.size(); i += 2) mesh->uvs.emplace_back(f[i], f[i + 1]);
    }
    // Equal answers mean that both keys are there or neither is; exactly one is needed.
    if (data.contains("submeshes") == data.contains("triangles"))
        return fail("give either \"submeshes\" (lists of indices) or \"triangles\" (one list)");
    size_t indices = 0;
    if (data.contains("triangles")) {
        mesh->submeshes.emplace_back();
        if (!readIndices(data["triangles"], mesh->submeshes.back(), indices))
            return fail("\"triangles\" must be a list of vertex indices");
    } else {
        if (!data["submeshes"].is_array()) return fail("\"submeshes\" must be a list of lists of indices");
        if (data["submeshes"].size() > Mesh::maxSubmeshes)
            return fail("at most " + std::to_string(Mesh::maxSubmeshes) + " submeshes");
        for (auto& s : data["submeshes"]) {
            mesh->submeshes.emplace_back();
            if (!readIndices(s, mesh->submeshes.back(), indices))
                return fail("each submesh must be a list of vertex indices, at most " +
                            std::to_string(Mesh::maxIndices) + " in all");
        }
    }
    // Must come before the steps below: a bad index would make computeNormals read outside the
    // positions.
    if (std::string problem = mesh->validate(); !problem.empty()) return fail(problem);
    // An empty "normals" list is treated like a missing one.
    if (mesh->normals.empty()) mesh->computeNormals();
    if (mesh->uvs.empty()) mesh->uvs.assign(mesh->positions.size(), vec2(0));
    mesh->computeBounds();
    return mesh;
}

}  // namespace platform
