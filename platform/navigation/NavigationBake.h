#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A scene's navigation mesh made ahead of time (tools/main/navbake.cpp): the
// polygon and detail meshes that Recast builds, and a hash of the walkable and
// obstacle input they were built from. Turning it into Detour's mesh is cheap;
// the file is outside data, so decode() checks every count and index that
// Detour would trust before anything is allocated or built from it.
class NavigationBake {
public:
    static constexpr std::uint32_t magic = 0x56414e45;  // "ENAV"
    static constexpr std::uint32_t version = 1;
    static constexpr std::size_t maxFileSize = 16u << 20;
    static constexpr int vertsPerPoly = 6;
    static constexpr std::uint16_t noIndex = 0xffff;

    std::uint64_t inputHash = 0;
    float bmin[3] = {0, 0, 0}, bmax[3] = {0, 0, 0};
    float cellSize = 0, cellHeight = 0;
    float agentHeight = 0, agentRadius = 0, agentMaxClimb = 0;
    std::vector<std::uint16_t> verts;         // x, y, z in cells
    std::vector<std::uint16_t> polys;         // vertsPerPoly vertex indices, then as many neighbours
    std::vector<std::uint8_t> areas;          // one per polygon
    std::vector<std::uint32_t> detailMeshes;  // vertex base, vertex count, triangle base, triangle count
    std::vector<float> detailVerts;           // x, y, z
    std::vector<std::uint8_t> detailTris;     // three vertex indices and edge flags

    int polyCount() const { return static_cast<int>(areas.size()); }

    std::vector<std::uint8_t> encode() const;
    // Nothing when the bytes are not a whole, consistent bake; `error` says why.
    static std::optional<NavigationBake> decode(const std::vector<std::uint8_t>& bytes, std::string& error);
    // Checks what Detour trusts; decode() calls it, and the builder before it saves a bake.
    bool check(std::string& error) const;
    // Detour's data for a one-tile mesh (free it with dtFree, or hand it to
    // dtNavMesh::init with DT_TILE_FREE_DATA); null when Detour refuses it.
    // Polygons of `walkableArea` get `walkableFlag`, the rest none.
    unsigned char* detourData(int& size, std::uint8_t walkableArea, std::uint16_t walkableFlag) const;
};

}  // namespace platform
