#include "platform/navigation/NavigationMesh.h"

#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ShapeSource.h"
#include "platform/navigation/NavigationAgent.h"

namespace platform {

namespace {

constexpr unsigned short walkableFlag = 1;
constexpr int maxPolys = 512;
const float searchExtents[3] = {2.0f, 4.0f, 2.0f};

bool underDoor(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->compareTag("Puerta")) return true;
    return false;
}

// Recast objects, freed in one place.
struct Work {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~Work() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

const char* const NavigationMesh::walkableLayers[2] = {"PisoAgente", "PisoAgenteFantasma"};

NavigationMesh::NavigationMesh(Engine& engine) : Subsystem(engine), filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(walkableFlag);
}

NavigationMesh::~NavigationMesh() { clear(); }

void NavigationMesh::clear() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    debugTriangles_.clear();
}

void NavigationMesh::sceneLoaded(Scene&) { build(); }
void NavigationMesh::sceneUnloading(Scene&) { clear(); }

bool NavigationMesh::build() {
    clear();
    const Project& project = engine().project();
    const int walkA = project.layer(walkableLayers[0]), walkB = project.layer(walkableLayers[1]);

    // Every shape of the scene: walkable floors and static obstacles.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    const float slopeCos = std::cos(glm::radians(settings_.agentMaxSlope));
    std::vector<vec3> shape;
    engine().forEachObject([&](SceneObject& o) {
        const bool walkable = o.layer() == walkA || o.layer() == walkB;
        for (auto& c : o.components()) {
            auto* source = dynamic_cast<const ShapeSource*>(c.get());
            if (!source || !c->enabled() || c->isDestroyed() || source->isTriggerShape()) continue;
            if (!walkable && (!source->isStaticShape() || underDoor(o))) continue;
            shape.clear();
            source->appendWorldTriangles(shape);
            for (size_t i = 0; i + 2 < shape.size(); i += 3) {
                const vec3 n = glm::cross(shape[i + 1] - shape[i], shape[i + 2] - shape[i]);
                const float len = glm::length(n);
                if (len < 1e-9f) continue;
                const int base = static_cast<int>(verts.size() / 3);
                for (int k = 0; k < 3; ++k) {
                    verts.push_back(shape[i + k].x);
                    verts.push_back(shape[i + k].y);
                    verts.push_back(shape[i + k].z);
                }
                // Winding varies between shapes; a face is walkable when it is flat enough either way.
                tris.insert(tris.end(), {base, base + 1, base + 2});
                areas.push_back(walkable && std::abs(n.y / len) >= slopeCos ? RC_WALKABLE_AREA : RC_NULL_AREA);
            }
        }
    });
    bool anyWalkable = false;
    for (unsigned char a : areas) anyWalkable = anyWalkable || a == RC_WALKABLE_AREA;
    if (!anyWalkable) return false;

    const Settings& s = settings_;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const int nverts = static_cast<int>(verts.size() / 3), ntris = static_cast<int>(areas.size());
    rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Work w;
    w.solid = rcAllocHeightfield();
    w.compact = rcAllocCompactHeightfield();
    w.contours = rcAllocContourSet();
    w.polys = rcAllocPolyMesh();
    w.detail = rcAllocPolyMeshDetail();
    auto fail = [&](const char* step) {
        Log::error(std::string("navigation mesh: ") + step + " failed");
        return false;
    };
    if (!rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");
    if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *w.solid, cfg.walkableClimb))
        return fail("rasterizing");
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.compact))
        return fail("the compact height field");
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.compact)) return fail("eroding");
    if (!rcBuildDistanceField(&ctx, *w.compact)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *w.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    if (!rcBuildContours(&ctx, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours))
        return fail("contours");
    if (!rcBuildPolyMesh(&ctx, *w.contours, cfg.maxVertsPerPoly, *w.polys)) return fail("polygons");
    if (!rcBuildPolyMeshDetail(&ctx, *w.polys, *w.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.detail))
        return fail("detail");
    if (w.polys->npolys == 0) return false;
    for (int i = 0; i < w.polys->npolys; ++i)
        if (w.polys->areas[i] == RC_WALKABLE_AREA) w.polys->flags[i] = walkableFlag;

    dtNavMeshCreateParams params{};
    params.verts = w.polys->verts;
    params.vertCount = w.polys->nverts;
    params.polys = w.polys->polys;
    params.polyAreas = w.polys->areas;
    params.polyFlags = w.polys->flags;
    params.polyCount = w.polys->npolys;
    params.nvp = w.polys->nvp;
    params.detailMeshes = w.detail->meshes;
    params.detailVerts = w.detail->verts;
    params.detailVertsCount = w.detail->nverts;
    params.detailTris = w.detail->tris;
    params.detailTriCount = w.detail->ntris;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, w.polys->bmin);
    rcVcopy(params.bmax, w.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("the mesh data");
    mesh_ = dtAllocNavMesh();
    if (dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        clear();
        return fail("the mesh");
    }
    query_ = dtAllocNavMeshQuery();
    if (dtStatusFailed(query_->init(mesh_, 2048))) {
        clear();
        return fail("the query");
    }

    // Triangles of the detail mesh, for a debug view.
    const rcPolyMeshDetail& d = *w.detail;
    for (int m = 0; m < d.nmeshes; ++m) {
        const unsigned int vbase = d.meshes[m * 4], tbase = d.meshes[m * 4 + 2], tcount = d.meshes[m * 4 + 3];
        for (unsigned int t = 0; t < tcount; ++t)
            for (int k = 0; k < 3; ++k) {
                const float* v = &d.verts[(vbase + d.tris[(tbase + t) * 4 + k]) * 3];
                debugTriangles_.emplace_back(v[0], v[1], v[2]);
            }
    }
    return true;
}

std::optional<vec3> NavigationMesh::nearestPoint(const vec3& p) const {
    if (!query_) return std::nullopt;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(&p.x, searchExtents, filter_.get(), &ref, nearest)) || !ref)
        return std::nullopt;
    return vec3(nearest[0], nearest[1], nearest[2]);
}

std::optional<NavigationMesh::Path> NavigationMesh::findPath(const vec3& from, const vec3& to) const {
    if (!query_) return std::nullopt;
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    query_->findNearestPoly(&from.x, searchExtents, filter_.get(), &startRef, start);
    query_->findNearestPoly(&to.x, searchExtents, filter_.get(), &endRef, end);
    if (!startRef || !endRef) return std::nullopt;
    dtPolyRef polys[maxPolys];
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, start, end, filter_.get(), polys, &count, maxPolys);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    Path path;
    path.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    if (path.partial) query_->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    float corners[maxPolys * 3];
    int ncorners = 0;
    query_->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &ncorners, maxPolys, 0);
    for (int i = 0; i < ncorners; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return path;
}

vec3 NavigationMesh::moveAlongSurface(const vec3& from, const vec3& to) const {
    if (!query_) return to;
    dtPolyRef startRef = 0;
    float start[3];
    query_->findNearestPoly(&from.x, searchExtents, filter_.get(), &startRef, start);
    if (!startRef) return to;
    float result[3];
    dtPolyRef visited[16];
    int nvisited = 0;
    query_->moveAlongSurface(startRef, start, &to.x, filter_.get(), result, visited, &nvisited, 16);
    if (nvisited > 0) {
        float h = result[1];
        if (dtStatusSucceed(query_->getPolyHeight(visited[nvisited - 1], result, &h))) result[1] = h;
    }
    return vec3(result[0], result[1], result[2]);
}

void NavigationMesh::advance() {
    const float dt = engine().time().frameTime();
    for (NavigationAgent* agent : engine().findObjectsOfType<NavigationAgent>()) agent->update(*this, dt);
}

}  // namespace platform
