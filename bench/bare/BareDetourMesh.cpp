/*
 * Turns loose triangles into a Detour mesh that can be queried, all inside the constructor. Recast
 * voxelises the triangles, splits the floor into regions, traces their outlines and cuts them into
 * polygons with height detail; Detour then packs these into one tile and opens a query on it. When
 * a stage fails the rest is skipped and query_ stays null, which is how a caller learns there is
 * no mesh. The Recast stages are scratch and are freed before the constructor returns.
 */
#include "bench/bare/BareDetourMesh.h"

#include <cmath>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace bench {

BareDetourMesh::BareDetourMesh(const std::vector<glm::vec3>& t, const Settings& s) {
    // The polygons below get flag 1 too: the filter passes what shares a flag with it, so the two
    // must match or searches find no ground.
    filter_.setIncludeFlags(1);
    if (t.size() < 3) return;
    std::vector<float> verts;
    std::vector<int> tris;
    for (const glm::vec3& p : t) verts.insert(verts.end(), {p.x, p.y, p.z});
    for (int i = 0; i + 2 < static_cast<int>(t.size()); i += 3) tris.insert(tris.end(), {i, i + 1, i + 2});
    const int nverts = static_cast<int>(t.size()), ntris = nverts / 3;
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), RC_WALKABLE_AREA);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts in cells. Height rounds up and climb rounds down, so rounding does not let the
    // agent into lower gaps or up higher steps: 1.8 over 0.05 gives 36 cells, a climb of 0.4 gives
    // 8.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = 0;  // the triangles are eroded already
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    // The box of a flat floor has no height of its own; this leaves room for an agent above the
    // highest point.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    rcContext ctx(false);
    rcHeightfield* solid = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    // Each stage reads what the one before it filled, and && stops at the first failure, so no
    // stage works on half-built data.
    bool ok = rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch) &&
              rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *solid,
                                   cfg.walkableClimb) &&
              rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
              rcBuildDistanceField(&ctx, *compact) &&
              rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
              rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
              rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) &&
              rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail) &&
              polys->npolys > 0;
    if (ok) {
        for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = 1;
        dtNavMeshCreateParams params{};
        params.verts = polys->verts;
        params.vertCount = polys->nverts;
        params.polys = polys->polys;
        params.polyAreas = polys->areas;
        params.polyFlags = polys->flags;
        params.polyCount = polys->npolys;
        params.nvp = polys->nvp;
        params.detailMeshes = detail->meshes;
        params.detailVerts = detail->verts;
        params.detailVertsCount = detail->nverts;
        params.detailTris = detail->tris;
        params.detailTriCount = detail->ntris;
        params.walkableHeight = s.agentHeight;
        params.walkableRadius = s.agentRadius;
        params.walkableClimb = s.agentMaxClimb;
        rcVcopy(params.bmin, polys->bmin);
        rcVcopy(params.bmax, polys->bmax);
        params.cs = cfg.cs;
        params.ch = cfg.ch;
        params.buildBvTree = true;
        unsigned char* navData = nullptr;
        int size = 0;
        if (dtCreateNavMeshData(&params, &navData, &size)) {
            mesh_ = dtAllocNavMesh();
            // With DT_TILE_FREE_DATA the mesh owns navData once init succeeds; after a failed init
            // it is still ours to free.
            if (dtStatusFailed(mesh_->init(navData, size, DT_TILE_FREE_DATA))) {
                dtFree(navData);
            } else {
                query_ = dtAllocNavMeshQuery();
                if (dtStatusFailed(query_->init(mesh_, 2048))) {
                    dtFreeNavMeshQuery(query_);
                    query_ = nullptr;
                }
            }
        }
    }
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
}

BareDetourMesh::~BareDetourMesh() {
    // The query points into the mesh, so it goes first. Both calls accept null.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

}  // namespace bench
