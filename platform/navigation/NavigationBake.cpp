/*
 * Turns a baked navigation mesh into bytes and back, and builds Detour's tile data from it.
 * encode() writes a fixed header and then the arrays, in the order decode() reads them. decode()
 * settles the header, the counts and the exact length before it fills the arrays, then has check()
 * test the contents. detourData() passes the arrays on without testing them, so a bake filled in
 * by other means needs check() first.
 */
#include "platform/navigation/NavigationBake.h"

#include <cmath>
#include <cstring>

#include <DetourNavMeshBuilder.h>

namespace platform {

namespace {

// Counts a bake may hold: a house needs a few hundred polygons.
constexpr std::uint32_t maxVerts = 0xfffe;
constexpr std::uint32_t maxPolys = 0xfffe;
// The caps bound what decode() allocates on the word of a file: 1 << 20 detail vertices of 12
// bytes come to 12 MiB.
constexpr std::uint32_t maxDetailVerts = 1u << 20;
constexpr std::uint32_t maxDetailTris = 1u << 20;
constexpr float maxCoordinate = 100000.0f;
// Narrower than any floor an agent could stand on.
constexpr float minWidth = 0.1f;
// The flag of an edge of a detail triangle on its polygon's outline, for each of its three edges.
constexpr std::uint8_t boundaryEdges = 0x01 | 0x04 | 0x10;

// Little-endian, whatever the machine.
class Writer {
public:
    std::vector<std::uint8_t> bytes;
    void u8(std::uint8_t v) { bytes.push_back(v); }
    // Low byte first: 0x1234 is written as 34 12.
    void u16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    // Copies the bits, so a value comes back exactly as it was.
    void f32(float v) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        u32(u);
    }
};

// Reads in step with Writer but tests no bounds itself: callers must ask has() or left() first. It
// keeps a reference, so the bytes must outlive it.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& b) : bytes_(b) {}
    // Subtracting from the size avoids the overflow that adding a huge n to the position could
    // cause.
    bool has(std::size_t n) const { return bytes_.size() - at_ >= n; }
    std::size_t left() const { return bytes_.size() - at_; }
    std::uint8_t u8() { return bytes_[at_++]; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(take(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
    std::uint64_t u64() { return take(8); }
    float f32() {
        const std::uint32_t u = u32();
        float v;
        std::memcpy(&v, &u, 4);
        return v;
    }

private:
    std::uint64_t take(int n) {
        std::uint64_t v = 0;
        // Each byte is widened before the shift, since shifting a 32-bit value by 32 or more is
        // undefined.
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(bytes_[at_++]) << (8 * i);
        return v;
    }
    const std::vector<std::uint8_t>& bytes_;
    std::size_t at_ = 0;
};

// Magic, version, hash, eleven floats (six bounds and five sizes) and five 32-bit words, the last
// one reserved: 80 bytes.
constexpr std::size_t headerSize = 4 + 4 + 8 + 11 * 4 + 5 * 4;

// Also refuses NaN and infinity.
bool sane(float v) { return std::isfinite(v) && std::abs(v) <= maxCoordinate; }

}  // namespace

// The order of writes is the format. A change here needs the same change in decode(), its expected
// size and, for the header, headerSize; a new version number keeps old files from being misread.
std::vector<std::uint8_t> NavigationBake::encode() const {
    Writer w;
    w.u32(magic);
    w.u32(version);
    w.u64(inputHash);
    for (float v : bmin) w.f32(v);
    for (float v : bmax) w.f32(v);
    for (float v : {cellSize, cellHeight, agentHeight, agentRadius, agentMaxClimb}) w.f32(v);
    w.u32(static_cast<std::uint32_t>(verts.size() / 3));
    // The polygon count comes from the areas, one for each polygon. If the other arrays disagree
    // with it, decode() refuses the result.
    w.u32(static_cast<std::uint32_t>(areas.size()));
    w.u32(static_cast<std::uint32_t>(detailVerts.size() / 3));
    w.u32(static_cast<std::uint32_t>(detailTris.size() / 4));
    w.u32(0);  // reserved
    for (auto v : verts) w.u16(v);
    for (auto v : polys) w.u16(v);
    for (auto v : areas) w.u8(v);
    for (auto v : detailMeshes) w.u32(v);
    for (auto v : detailVerts) w.f32(v);
    for (auto v : detailTris) w.u8(v);
    // A member of a local is not moved on return by itself, so without std::move the whole buffer
    // would be copied.
    return std::move(w.bytes);
}

// On failure the result is empty and `error` says why; on success `error` is left alone.
std::optional<NavigationBake> NavigationBake::decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
    if (bytes.size() > maxFileSize) {
        error = "larger than " + std::to_string(maxFileSize) + " bytes";
        return std::nullopt;
    }
    Reader r(bytes);
    // One test covers the whole header, so the reads up to the reserved word need none of their
    // own.
    if (!r.has(headerSize)) {
        error = "too short for its header";
        return std::nullopt;
    }
    if (r.u32() != magic) {
        error = "not a baked navigation mesh";
        return std::nullopt;
    }
    // Tested before the rest is read, because the layout that follows depends on it.
    if (const std::uint32_t v = r.u32(); v != version) {
        error = "format version " + std::to_string(v) + ", expected " + std::to_string(version);
        return std::nullopt;
    }
    NavigationBake b;
    b.inputHash = r.u64();
    for (float& v : b.bmin) v = r.f32();
    for (float& v : b.bmax) v = r.f32();
    for (float* v : {&b.cellSize, &b.cellHeight, &b.agentHeight, &b.agentRadius, &b.agentMaxClimb}) *v = r.f32();
    // Declarators are evaluated left to right, so the four reads follow the order in which
    // encode() wrote them.
    const std::uint32_t nverts = r.u32(), npolys = r.u32(), ndverts = r.u32(), ndtris = r.u32();
    if (r.u32() != 0) {
        error = "reserved field not zero";
        return std::nullopt;
    }
    // Must come before the size sum and the resizes, which trust these counts.
    if (nverts > maxVerts || npolys > maxPolys || ndverts > maxDetailVerts || ndtris > maxDetailTris) {
        error = "counts out of range";
        return std::nullopt;
    }
    // 64-bit sums: the counts are bounded, so no sum can wrap.
    const std::uint64_t expected = std::uint64_t(nverts) * 3 * 2 + std::uint64_t(npolys) * vertsPerPoly * 2 * 2 +
                                   npolys + std::uint64_t(npolys) * 4 * 4 + std::uint64_t(ndverts) * 3 * 4 +
                                   std::uint64_t(ndtris) * 4;
    // Missing and surplus bytes are both refused, and after this the reads below end exactly at
    // the last byte. Each vertex takes 6 bytes and each polygon vertsPerPoly * 4 + 17, its detail
    // vertices and triangles apart.
    if (r.left() != expected) {
        error = "size does not match its counts";
        return std::nullopt;
    }
    b.verts.resize(std::size_t(nverts) * 3);
    for (auto& v : b.verts) v = r.u16();
    b.polys.resize(std::size_t(npolys) * vertsPerPoly * 2);
    for (auto& v : b.polys) v = r.u16();
    b.areas.resize(npolys);
    for (auto& v : b.areas) v = r.u8();
    b.detailMeshes.resize(std::size_t(npolys) * 4);
    for (auto& v : b.detailMeshes) v = r.u32();
    b.detailVerts.resize(std::size_t(ndverts) * 3);
    for (auto& v : b.detailVerts) v = r.f32();
    b.detailTris.resize(std::size_t(ndtris) * 4);
    for (auto& v : b.detailTris) v = r.u8();
    if (!b.check(error)) return std::nullopt;
    return b;
}

// Stops at the first fault and describes it in `error`. The tests build on each other: array sizes
// are settled before the loop indexes by them, and a polygon's detail ranges before its triangles
// are read.
bool NavigationBake::check(std::string& error) const {
    auto bad = [&](const std::string& what) {
        error = what;
        return false;
    };
    for (int k = 0; k < 3; ++k)
        if (!sane(bmin[k]) || !sane(bmax[k]) || bmin[k] > bmax[k]) return bad("bounds out of range");
    // Detour sizes its one tile by these bounds and walks every tile a query box
    // touches, so a mesh a sliver wide would make each query loop for ages.
    for (int k : {0, 2})
        if (bmax[k] - bmin[k] < minWidth) return bad("bounds narrower than 0.1 m");
    // NaN is tested by itself because it would pass both comparisons.
    for (float v : {cellSize, cellHeight})
        if (!std::isfinite(v) || v < 0.001f || v > 10.0f) return bad("cell size out of range");
    for (float v : {agentHeight, agentRadius, agentMaxClimb})
        if (!std::isfinite(v) || v < 0 || v > 100.0f) return bad("agent size out of range");
    const std::size_t nverts = verts.size() / 3, npolys = areas.size();
    // An empty mesh is refused too, so there is at least one vertex and one polygon from here on.
    if (verts.size() % 3 || nverts > maxVerts || npolys > maxPolys || nverts == 0 || npolys == 0)
        return bad("polygon mesh counts out of range");
    if (polys.size() != npolys * vertsPerPoly * 2 || detailMeshes.size() != npolys * 4 || detailVerts.size() % 3 ||
        detailTris.size() % 4 || detailVerts.size() / 3 > maxDetailVerts || detailTris.size() / 4 > maxDetailTris)
        return bad("array sizes do not match");
    const std::size_t ndverts = detailVerts.size() / 3, ndtris = detailTris.size() / 4;
    for (std::size_t p = 0; p < npolys; ++p) {
        // Each polygon has vertsPerPoly vertex indices followed by as many neighbour entries, one
        // for each edge.
        const std::uint16_t* poly = &polys[p * vertsPerPoly * 2];
        // Vertex indices: at least three, then unused slots only.
        int count = 0;
        // A four-sided polygon has four indices and then noIndex up to vertsPerPoly; `count` ends
        // at 4.
        while (count < vertsPerPoly && poly[count] != noIndex) {
            if (poly[count] >= nverts) return bad("polygon " + std::to_string(p) + " names a missing vertex");
            ++count;
        }
        if (count < 3) return bad("polygon " + std::to_string(p) + " has fewer than three vertices");
        for (int j = count; j < vertsPerPoly; ++j)
            if (poly[j] != noIndex) return bad("polygon " + std::to_string(p) + " has a gap in its vertices");
        // Neighbours: none, another polygon of the mesh, or a border mark (high bit set).
        for (int j = 0; j < vertsPerPoly; ++j) {
            const std::uint16_t n = poly[vertsPerPoly + j];
            if (n == noIndex || (n & 0x8000)) continue;
            // An edge slot past the last vertex has no edge, so it may not name a neighbour even
            // if that polygon exists.
            if (j >= count || n >= npolys) return bad("polygon " + std::to_string(p) + " names a missing neighbour");
        }
        // Detour stores an area in six bits, so 63 is the largest that fits.
        if (areas[p] >= 64) return bad("polygon " + std::to_string(p) + " has an area out of range");
        const std::uint32_t* d = &detailMeshes[p * 4];
        // Widened to 64 bits so that the sums below cannot wrap: in 32 bits a base of 0xffffffff
        // plus 2 would come out as 1 and pass. The test of vcount against count comes first, so
        // their difference cannot go below zero.
        const std::uint64_t vbase = d[0], vcount = d[1], tbase = d[2], tcount = d[3];
        // Detour keeps the polygon's own vertices apart and counts the rest and the triangles in a byte each.
        if (vcount < std::uint64_t(count) || vcount - count > 255 || tcount == 0 || tcount > 255 ||
            vbase + vcount > ndverts || tbase + tcount > ndtris)
            return bad("detail mesh of polygon " + std::to_string(p) + " out of range");
        bool boundary = false;
        // Triangle indices count from the polygon's own first detail vertex, hence the limit of
        // vcount and not of all detail vertices. The fourth byte of each triangle holds its edge
        // flags.
        for (std::uint64_t t = tbase; t < tbase + tcount; ++t) {
            for (int k = 0; k < 3; ++k)
                if (detailTris[t * 4 + k] >= vcount)
                    return bad("detail triangle of polygon " + std::to_string(p) + " names a missing vertex");
            boundary = boundary || (detailTris[t * 4 + 3] & boundaryEdges) != 0;
        }
        // Detour finds the closest point of a polygon along these edges, and fails without one.
        if (!boundary) return bad("detail mesh of polygon " + std::to_string(p) + " marks none of its edges");
    }
    // Goes over the whole array, including vertices that no polygon's range covers.
    for (float v : detailVerts)
        if (!sane(v)) return bad("detail vertex out of range");
    return true;
}

// The buffer comes from Detour's allocator and belongs to the caller, who frees it with dtFree or
// hands it over to a dtNavMesh. Null means that Detour refused the data.
unsigned char* NavigationBake::detourData(int& size, std::uint8_t walkableArea, std::uint16_t walkableFlag) const {
    std::vector<unsigned short> flags(areas.size());
    // Detour's standard query filter wants at least one matching flag, so polygons of other areas,
    // with 0, stay in the mesh but are closed to paths.
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = areas[i] == walkableArea ? walkableFlag : 0;
    // Zeroed, so what is not set below, such as off-mesh connections and the tile's place in the
    // grid, reads as none or 0.
    dtNavMeshCreateParams params{};
    params.verts = verts.data();
    params.vertCount = static_cast<int>(verts.size() / 3);
    params.polys = polys.data();
    params.polyAreas = areas.data();
    params.polyFlags = flags.data();
    params.polyCount = polyCount();
    params.nvp = vertsPerPoly;
    params.detailMeshes = detailMeshes.data();
    params.detailVerts = detailVerts.data();
    params.detailVertsCount = static_cast<int>(detailVerts.size() / 3);
    params.detailTris = detailTris.data();
    params.detailTriCount = static_cast<int>(detailTris.size() / 4);
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = agentMaxClimb;
    for (int k = 0; k < 3; ++k) {
        params.bmin[k] = bmin[k];
        params.bmax[k] = bmax[k];
    }
    params.cs = cellSize;
    params.ch = cellHeight;
    // The tree lets queries find polygons near a point without going through them all.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    size = 0;
    // Detour copies the arrays into its own block during the call, so the local flags need not
    // live longer.
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    return data;
}

}  // namespace platform
