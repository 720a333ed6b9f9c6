/*
 * Turns the active scene's collision shapes into a Detour mesh and answers path and surface
 * queries on it. build() collects triangles with gather(), bounds the grid, then takes a baked
 * mesh with the same input hash or runs Recast; either way the result is a NavigationBake, which
 * adopt() turns into mesh_ and query_. Loading a scene triggers the build and unloading it clears
 * everything. While query_ is null, the point and path queries return nothing and
 * moveAlongSurface() returns its target unchanged. Build failures with something to report go
 * through refuse(), which fills lastError_ and logs it.
 */
#include "platform/navigation/NavigationMesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/ShapeSource.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationBake.h"

namespace platform {

namespace {

// adopt() puts this bit on walkable polygons and the filter includes only polygons that carry it,
// so the two uses must stay the same or no query finds anything.
constexpr unsigned short walkableFlag = 1;
// Sizes the stack buffers in findPath(), for polygons and corners alike. A route through more than
// 512 polygons is cut short and comes back as partial.
constexpr int maxPolys = 512;
// Half sizes of the search box around a point: 2 m to each side and 4 m up and down.
const float searchExtents[3] = {2.0f, 4.0f, 2.0f};

// The walk starts at the object itself, so a tagged object counts as well as its descendants.
bool underDoor(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->compareTag("Puerta")) return true;
    return false;
}

// Recast objects, freed in one place.
struct Work {
    // All start null so that the destructor can run after a failed allocation; Recast's free
    // functions accept null.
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

// Every walkable and obstacle triangle of the scene, as Recast takes them.
struct NavigationMesh::Input {
    // Three floats per vertex. Triangles don't share vertices, so each adds three of its own.
    std::vector<float> verts;
    std::vector<int> tris;
    // One entry per triangle, so its size is also the triangle count.
    std::vector<unsigned char> areas;
    vec3 bmin{0}, bmax{0};
    double spans = 0;  // the cells the triangles cover, at most
    // Compared with a bake's inputHash to decide whether the bake fits this scene; stays 0 when
    // there are no triangles.
    std::uint64_t hash = 0;
    // Which object reaches furthest each way (x, y, z low, then high), to name in an error.
    const SceneObject* extreme[6] = {};
};

const char* const NavigationMesh::walkableLayers[2] = {"PisoAgente", "PisoAgenteFantasma"};

NavigationMesh::NavigationMesh(Engine& engine) : Subsystem(engine), filter_(std::make_unique<dtQueryFilter>()) {
    filter_->setIncludeFlags(walkableFlag);
}

NavigationMesh::~NavigationMesh() { clear(); }

// The query goes before the mesh it points into. Nulling both makes repeated calls harmless, and
// ready() depends on it. lastError_ is left alone; build() resets it separately.
void NavigationMesh::clear() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    bake_.reset();
    fromBake_ = false;
    debugTriangles_.clear();
}

void NavigationMesh::sceneLoaded(Scene&) { build(); }
void NavigationMesh::sceneUnloading(Scene&) { clear(); }

// Relative to the assets root, which loadBaked() puts in front.
std::string NavigationMesh::bakedFile(const std::string& sceneName) {
    return "generated/navigation/" + sceneName + ".navmesh";
}

// Returns false so that a caller can report and leave in one statement.
bool NavigationMesh::refuse(const std::string& message) {
    lastError_ = "navigation mesh of scene '" + engine().activeScene().name() + "': " + message + "; no mesh is built";
    Log::error(lastError_);
    return false;
}

// The old mesh goes first, so a build that fails leaves no mesh instead of one that belongs to
// earlier geometry.
bool NavigationMesh::build() {
    clear();
    lastError_.clear();
    const Settings& s = settings_;
    // The finite test is needed besides the range: NaN compares false with both limits and would
    // pass them.
    for (float v : {s.cellSize, s.cellHeight})
        if (!std::isfinite(v) || v < 0.01f || v > 10.0f) return refuse("cell sizes must be from 0.01 to 10 m");
    // One range serves the metres and the slope in degrees; the 90 matters for the slope.
    for (float v : {s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope})
        if (!std::isfinite(v) || v < 0 || v > 90.0f) return refuse("agent sizes out of range");
    Input input;
    if (!gather(input)) return false;
    bool anyWalkable = false;
    for (unsigned char a : input.areas) anyWalkable = anyWalkable || a == RC_WALKABLE_AREA;
    // No refusal here: lastError_ stays empty, which tells a scene with nothing walkable from a
    // failed build.
    if (!anyWalkable) return false;

    // Bound the grid before Recast allocates it.
    const vec3 extent = input.bmax - input.bmin;
    // Kept as doubles so that the product below can't overflow. With 0.1 m cells, an extent of 20
    // m gives 200 + 1 = 201 cells.
    const double width = std::ceil(extent.x / s.cellSize) + 1, depth = std::ceil(extent.z / s.cellSize) + 1;
    const double layers = std::ceil(extent.y / s.cellHeight) + 1;
    // The side and area limits are separate: 2048 by 1024 cells is exactly 2^21 and passes, while
    // 2048 by 2048 is refused although each side fits.
    if (width > maxGridSide || depth > maxGridSide || width * depth > double(maxGridCells) || layers > maxGridLayers) {
        // One object may be furthest in several directions, so a name is added once. Searching
        // with the quotes keeps a path from being taken for part of a longer one. No pointer is
        // null here, as at least one triangle was gathered.
        std::string names;
        for (const SceneObject* o : input.extreme)
            if (names.find("'" + o->path() + "'") == std::string::npos)
                names += (names.empty() ? "'" : ", '") + o->path() + "'";
        char size[160];
        std::snprintf(size, sizeof size, "%.1f by %.1f by %.1f m (%.0f by %.0f cells, %.0f high)", extent.x, extent.y,
                      extent.z, width, depth, layers);
        return refuse("the walkable and obstacle shapes span " + std::string(size) + ", more than a grid of " +
                      std::to_string(maxGridSide) + " cells a side, " + std::to_string(maxGridCells) + " cells and " +
                      std::to_string(maxGridLayers) + " high: the furthest objects are " + names);
    }

    std::unique_ptr<NavigationBake> bake = useBaked_ ? loadBaked(input) : nullptr;
    // Noted now because adopt() takes the pointer away.
    const bool baked = bake != nullptr;
    if (!bake) bake = buildWithRecast(input);
    if (!bake) return false;
    if (!adopt(std::move(bake))) return false;
    fromBake_ = baked;
    return true;
}

// False only after a refusal. An empty scene returns true with no triangles, and build() then
// stops for want of a walkable one.
bool NavigationMesh::gather(Input& input) {
    const Project& project = engine().project();
    const int walkA = project.layer(walkableLayers[0]), walkB = project.layer(walkableLayers[1]);
    const float slopeCos = std::cos(glm::radians(settings_.agentMaxSlope));
    std::vector<vec3> shape;
    std::string problem;
    float low[3] = {INFINITY, INFINITY, INFINITY}, high[3] = {-INFINITY, -INFINITY, -INFINITY};
    engine().forEachObject([&](SceneObject& o) {
        // Returning leaves only the callback, not the traversal, so once a problem is found the
        // remaining objects are skipped here and the first problem is the one reported.
        if (!problem.empty()) return;
        const bool walkable = o.layer() == walkA || o.layer() == walkB;
        for (auto& c : o.components()) {
            auto* source = dynamic_cast<const ShapeSource*>(c.get());
            if (!source || !c->enabled() || c->isDestroyed() || source->isTriggerShape()) continue;
            // Objects on a walkable layer contribute even when they move or belong to a door; all
            // others must be static and outside any door.
            if (!walkable && (!source->isStaticShape() || underDoor(o))) continue;
            shape.clear();
            source->appendWorldTriangles(shape);
            for (const vec3& v : shape)
                for (int k = 0; k < 3; ++k)
                    if (!std::isfinite(v[k]) || std::abs(v[k]) > maxCoordinate) {
                        problem = "object '" + o.path() + "' reaches a point out of range (every point of a shape " +
                                  "must be finite and within " + std::to_string(int(maxCoordinate)) +
                                  " m of the origin: check its scale and position)";
                        return;
                    }
            // Tested before the shape is copied, so it also counts degenerate triangles that the
            // loop below drops.
            if (input.areas.size() + shape.size() / 3 > maxTriangles) {
                problem = "more than " + std::to_string(maxTriangles) + " triangles, reached at object '" + o.path() + "'";
                return;
            }
            for (size_t i = 0; i + 2 < shape.size(); i += 3) {
                // The cross product's length is twice the triangle's area. Near zero there is no
                // usable normal, and the negated test drops NaN as well.
                const vec3 n = glm::cross(shape[i + 1] - shape[i], shape[i + 2] - shape[i]);
                const float len = glm::length(n);
                if (!(len >= 1e-9f)) continue;
                // Recast keeps a span for every cell a triangle covers, however many are stacked.
                const vec3 lo = glm::min(shape[i], glm::min(shape[i + 1], shape[i + 2]));
                const vec3 hi = glm::max(shape[i], glm::max(shape[i + 1], shape[i + 2]));
                // A side of w cells touches at most floor(w) + 2 of them, depending on where it
                // starts. With 0.1 m cells, a triangle 1.05 m wide and deep counts (10 + 2) * (10
                // + 2) = 144.
                input.spans += (std::floor((hi.x - lo.x) / settings_.cellSize) + 2) *
                               (std::floor((hi.z - lo.z) / settings_.cellSize) + 2);
                if (input.spans > double(maxSpans)) {
                    problem = "shapes covering more than " + std::to_string(maxSpans) +
                              " cells in all (floors stacked or repeated), reached at object '" + o.path() + "'";
                    return;
                }
                // Index of the first vertex about to be added: 0 for the first triangle, 3 for the
                // second.
                const int base = static_cast<int>(input.verts.size() / 3);
                for (int k = 0; k < 3; ++k) {
                    const vec3& v = shape[i + k];
                    input.verts.insert(input.verts.end(), {v.x, v.y, v.z});
                    for (int a = 0; a < 3; ++a) {
                        // Strict comparisons, so on a tie the first object to reach that far stays
                        // named.
                        if (v[a] < low[a]) low[a] = v[a], input.extreme[a] = &o;
                        if (v[a] > high[a]) high[a] = v[a], input.extreme[3 + a] = &o;
                    }
                }
                // Winding varies between shapes; a face is walkable when it is flat enough either way.
                input.tris.insert(input.tris.end(), {base, base + 1, base + 2});
                // n.y / len is the cosine of the angle between the normal and the vertical; at a
                // 45 degree limit it must reach about 0.707. Triangles that fail, and all
                // obstacles, still go to Recast as unwalkable so that they block.
                input.areas.push_back(walkable && std::abs(n.y / len) >= slopeCos ? RC_WALKABLE_AREA : RC_NULL_AREA);
            }
        }
    });
    if (!problem.empty()) return refuse(problem);
    if (input.areas.empty()) return true;
    input.bmin = vec3(low[0], low[1], low[2]);
    input.bmax = vec3(high[0], high[1], high[2]);

    // FNV-1a over the input and the settings: a baked mesh is only used for the same.
    std::uint64_t h = 14695981039346656037ull;
    // Hashes raw bytes in sequence, so the same triangles gathered in another order give another
    // hash.
    auto mix = [&h](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    // Raising the bake version changes every hash, so bakes made before no longer match.
    const std::uint32_t format = NavigationBake::version;
    mix(&format, sizeof format);
    // Settings holds only floats. A member that brought padding would put undefined bytes into the
    // hash, and equal settings might stop matching.
    mix(&settings_, sizeof settings_);
    mix(input.verts.data(), input.verts.size() * sizeof(float));
    mix(input.tris.data(), input.tris.size() * sizeof(int));
    mix(input.areas.data(), input.areas.size());
    input.hash = h;
    return true;
}

// Null means "build it instead", not failure, so problems are only logged and lastError_ is
// untouched.
std::unique_ptr<NavigationBake> NavigationMesh::loadBaked(const Input& input) {
    const std::string& scene = engine().activeScene().name();
    // The scene name becomes part of a file path; one that could lead out of the bake folder gets
    // no lookup.
    if (scene.empty() || scene.find('/') != std::string::npos || scene.find('\\') != std::string::npos ||
        scene.find("..") != std::string::npos)
        return nullptr;
    const std::filesystem::path file = engine().assets().root() / bakedFile(scene);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::string error;
    const auto size = std::filesystem::file_size(file, ec);
    std::vector<std::uint8_t> bytes;
    // The size is limited to 16 MiB before the buffer is allocated.
    if (ec || size > NavigationBake::maxFileSize) {
        error = "too large";
    } else {
        bytes.resize(size);
        std::ifstream in(file, std::ios::binary);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) error = "could not be read";
    }
    std::optional<NavigationBake> bake;
    if (error.empty()) bake = NavigationBake::decode(bytes, error);
    if (!bake) {
        Log::warning("navigation mesh: " + file.string() + ": " + error + "; building the mesh instead");
        return nullptr;
    }
    // The file is sound but stale, as after an edit to the scene or settings, hence a note and not
    // a warning.
    if (bake->inputHash != input.hash) {
        Log::info("navigation mesh: " + file.string() + " was baked from other geometry; building the mesh instead");
        return nullptr;
    }
    return std::make_unique<NavigationBake>(std::move(*bake));
}

// Null after refuse() when a step fails, or null without an error when no polygon is left.
std::unique_ptr<NavigationBake> NavigationMesh::buildWithRecast(const Input& input) {
    const Settings& s = settings_;
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid never grants the agent more
    // than was asked. With 0.05 m cells, 1.82 m of height becomes 37 and 0.42 m of climb becomes
    // 8; with 0.1 m cells, a radius of 0.32 m becomes 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // 12 m expressed in cells: 120 at 0.1 m.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells, so the real area changes with the cell size: 64 cells are 0.64 square
    // metres at 0.1 m.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = NavigationBake::vertsPerPoly;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    const int nverts = static_cast<int>(input.verts.size() / 3), ntris = static_cast<int>(input.areas.size());
    rcCalcBounds(input.verts.data(), nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast rasterizes into cells that may not exist when a side rounds to nothing.
    cfg.width = std::max(cfg.width, 1);
    cfg.height = std::max(cfg.height, 1);

    // False turns off Recast's logging and timers; only the return values tell of a failure.
    rcContext ctx(false);
    Work w;
    w.solid = rcAllocHeightfield();
    w.compact = rcAllocCompactHeightfield();
    w.contours = rcAllocContourSet();
    w.polys = rcAllocPolyMesh();
    w.detail = rcAllocPolyMeshDetail();
    auto fail = [&](const char* step) {
        refuse(std::string(step) + " failed");
        return nullptr;
    };
    if (!w.solid || !w.compact || !w.contours || !w.polys || !w.detail) return fail("allocating");
    if (!rcCreateHeightfield(&ctx, *w.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("the height field");
    if (!rcRasterizeTriangles(&ctx, input.verts.data(), nverts, input.tris.data(), input.areas.data(), ntris, *w.solid,
                              cfg.walkableClimb))
        return fail("rasterizing");
    // The three filters change span areas in the solid field, so they must run before the compact
    // field is built, which takes in only spans still walkable.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.solid);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.solid, *w.compact))
        return fail("the compact height field");
    // Shrinks the walkable area by the agent's radius, so later queries can treat the agent as a
    // point. It must precede the regions, which are drawn from what is left.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.compact)) return fail("eroding");
    // rcBuildRegions() reads this field, so it can't be skipped or moved after it.
    if (!rcBuildDistanceField(&ctx, *w.compact)) return fail("the distance field");
    if (!rcBuildRegions(&ctx, *w.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return fail("regions");
    if (!rcBuildContours(&ctx, *w.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.contours))
        return fail("contours");
    if (!rcBuildPolyMesh(&ctx, *w.contours, cfg.maxVertsPerPoly, *w.polys)) return fail("polygons");
    if (!rcBuildPolyMeshDetail(&ctx, *w.polys, *w.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.detail))
        return fail("detail");
    // Filtering and erosion can remove everything, for instance floors narrower than the agent.
    if (w.polys->npolys == 0) return nullptr;

    const rcPolyMesh& pm = *w.polys;
    const rcPolyMeshDetail& dm = *w.detail;
    auto bake = std::make_unique<NavigationBake>();
    bake->inputHash = input.hash;
    rcVcopy(bake->bmin, pm.bmin);
    rcVcopy(bake->bmax, pm.bmax);
    bake->cellSize = cfg.cs;
    bake->cellHeight = cfg.ch;
    bake->agentHeight = s.agentHeight;
    bake->agentRadius = s.agentRadius;
    bake->agentMaxClimb = s.agentMaxClimb;
    bake->verts.assign(pm.verts, pm.verts + pm.nverts * 3);
    // Each polygon takes nvp vertex indices and nvp neighbours, 12 values with 6 vertices.
    bake->polys.assign(pm.polys, pm.polys + pm.npolys * pm.nvp * 2);
    bake->areas.assign(pm.areas, pm.areas + pm.npolys);
    bake->detailMeshes.assign(dm.meshes, dm.meshes + dm.nmeshes * 4);
    bake->detailVerts.assign(dm.verts, dm.verts + dm.nverts * 3);
    bake->detailTris.assign(dm.tris, dm.tris + dm.ntris * 4);
    std::string error;
    // The same check decode() makes, so a mesh that could not be loaded back is refused now,
    // before it is used or saved.
    if (!bake->check(error)) {
        refuse("Recast's mesh does not fit: " + error);
        return nullptr;
    }
    return bake;
}

bool NavigationMesh::adopt(std::unique_ptr<NavigationBake> bake) {
    const NavigationBake& b = *bake;
    int size = 0;
    unsigned char* data = b.detourData(size, RC_WALKABLE_AREA, walkableFlag);
    if (!data) return refuse("the mesh data could not be made");
    mesh_ = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds, and freeing the mesh frees
    // it too.
    if (!mesh_ || dtStatusFailed(mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        clear();
        return refuse("the mesh could not be set up");
    }
    query_ = dtAllocNavMeshQuery();
    // 2048 is the number of search nodes; a search that runs out of them gives a partial path.
    if (!query_ || dtStatusFailed(query_->init(mesh_, 2048))) {
        clear();
        return refuse("the query could not be set up");
    }

    // Triangles of the detail mesh, for a debug view.
    for (int m = 0; m < b.polyCount(); ++m) {
        // Triangle indices are local to their detail mesh: with a vertex base of 8, index 3 means
        // vertex 11, whose floats start at 33. The fourth byte of each triangle holds edge flags
        // and is skipped.
        const std::uint32_t vbase = b.detailMeshes[m * 4], tbase = b.detailMeshes[m * 4 + 2],
                            tcount = b.detailMeshes[m * 4 + 3];
        for (std::uint32_t t = 0; t < tcount; ++t)
            for (int k = 0; k < 3; ++k) {
                const float* v = &b.detailVerts[(vbase + b.detailTris[(tbase + t) * 4 + k]) * 3];
                debugTriangles_.emplace_back(v[0], v[1], v[2]);
            }
    }
    // Stored last, so bake() is non-null only while a mesh is in use. Moving the pointer leaves
    // the object in place.
    bake_ = std::move(bake);
    return true;
}

std::optional<vec3> NavigationMesh::nearestPoint(const vec3& p) const {
    if (!query_) return std::nullopt;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested.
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
    // An end with no polygon nearby has no snapped point either, so this must come before start
    // and end are used.
    if (!startRef || !endRef) return std::nullopt;
    dtPolyRef polys[maxPolys];
    int count = 0;
    const dtStatus status = query_->findPath(startRef, endRef, start, end, filter_.get(), polys, &count, maxPolys);
    if (dtStatusFailed(status) || count == 0) return std::nullopt;
    Path path;
    // Also compares the last polygon, which catches a route cut off by the full buffer.
    path.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    // Pulls the end onto the last polygon reached; otherwise the corners would aim at a point
    // outside the corridor.
    if (path.partial) query_->closestPointOnPoly(polys[count - 1], end, end, nullptr);
    float corners[maxPolys * 3];
    int ncorners = 0;
    // Reduces the polygon corridor to its turning points, with the start and end included.
    query_->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &ncorners, maxPolys, 0);
    for (int i = 0; i < ncorners; ++i) path.corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return path;
}

// With no mesh, or none near `from`, the target comes back unchanged and the move is not
// constrained.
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
    // Detour's move does not settle the result on the surface height, so it is read from the last
    // polygon visited; if that fails, the y it returned stays.
    if (nvisited > 0) {
        float h = result[1];
        if (dtStatusSucceed(query_->getPolyHeight(visited[nvisited - 1], result, &h))) result[1] = h;
    }
    return vec3(result[0], result[1], result[2]);
}

// The frame time is read once, so every agent steps by the same amount. Agents are updated even
// with no mesh.
void NavigationMesh::advance() {
    const float dt = engine().time().frameTime();
    for (NavigationAgent* agent : engine().findObjectsOfType<NavigationAgent>()) agent->update(*this, dt);
}

}  // namespace platform
