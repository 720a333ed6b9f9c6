#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <recastnavigation/DetourNavMeshQuery.h>

class dtNavMesh;

namespace bench {

// A Detour mesh over the engine's navigation mesh triangles, built once with
// Recast and the engine's cell sizes: the surface the bare programs query.
class BareDetourMesh {
public:
    struct Settings {
        float cellSize, cellHeight, agentMaxSlope, agentHeight, agentMaxClimb, agentRadius;
    };

    BareDetourMesh(const std::vector<glm::vec3>& triangles, const Settings& settings);
    ~BareDetourMesh();
    BareDetourMesh(const BareDetourMesh&) = delete;
    BareDetourMesh& operator=(const BareDetourMesh&) = delete;

    // None when the triangles gave no mesh.
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter* filter() const { return &filter_; }

private:
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
};

}  // namespace bench
