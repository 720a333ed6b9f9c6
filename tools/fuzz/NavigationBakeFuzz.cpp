// libFuzzer target for baked navigation meshes. Whatever decode() accepts
// must make a Detour mesh that answers queries without fault, and encode
// back to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/navigation/NavigationBake.h"

// Each stage runs only on what the one before it accepted: decode, encode, tile, mesh, query. An
// early return of 0 is an ordinary rejection, and only a round trip that differs aborts here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    const auto bake = platform::NavigationBake::decode(bytes, error);
    if (!bake) return 0;
    // Compares the whole input, so a byte that decode skipped or normalised shows up as a
    // difference.
    if (bake->encode() != bytes) std::abort();
    int tileSize = 0;
    unsigned char* tile = bake->detourData(tileSize, 63, 1);
    if (!tile) return 0;
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds and frees it with itself.
    // After a failed init the tile still belongs to this function, so it is freed by hand.
    if (dtStatusFailed(mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        dtFreeNavMesh(mesh);
        return 0;
    }
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (dtStatusSucceed(query->init(mesh, 256))) {
        dtQueryFilter filter;
        filter.setIncludeFlags(1);
        const float extents[3] = {2, 4, 2};
        float a[3], b[3];
        for (int k = 0; k < 3; ++k) {
            // The two points sit a quarter and three quarters of the way along each axis: bounds
            // of 0 to 4 give 1 and 3.
            a[k] = bake->bmin[k] + (bake->bmax[k] - bake->bmin[k]) * 0.25f;
            b[k] = bake->bmin[k] + (bake->bmax[k] - bake->bmin[k]) * 0.75f;
        }
        dtPolyRef startRef = 0, endRef = 0;
        float start[3], end[3];
        query->findNearestPoly(a, extents, &filter, &startRef, start);
        query->findNearestPoly(b, extents, &filter, &endRef, end);
        // A zero reference means no polygon was found in the search box, and start or end then
        // holds no usable point.
        if (startRef && endRef) {
            dtPolyRef path[64];
            int count = 0;
            query->findPath(startRef, endRef, start, end, &filter, path, &count, 64);
            float corners[64 * 3];
            int ncorners = 0;
            if (count > 0) query->findStraightPath(start, end, path, count, corners, nullptr, nullptr, &ncorners, 64, 0);
            float moved[3];
            dtPolyRef visited[16];
            int nvisited = 0;
            query->moveAlongSurface(startRef, start, end, &filter, moved, visited, &nvisited, 16);
        }
    }
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    return 0;
}
