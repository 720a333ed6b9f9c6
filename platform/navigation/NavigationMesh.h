#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Subsystem.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace platform {

class NavigationAgent;

// The walkable surface of the loaded scene, built when a scene loads from
// the shapes on the walkable layers, with static scenery as obstacles.
// Doors (objects tagged "Puerta" and what lies under them) never block it.
class NavigationMesh : public Subsystem {
public:
    struct Settings {
        float cellSize = 0.1f;
        float cellHeight = 0.05f;
        float agentHeight = 1.8f;
        float agentRadius = 0.3f;
        float agentMaxClimb = 0.4f;
        float agentMaxSlope = 45.0f;
    };

    struct Path {
        std::vector<vec3> corners;  // from the start to the (possibly partial) end
        bool partial = false;
    };

    explicit NavigationMesh(Engine& engine);
    ~NavigationMesh() override;

    Settings& settings() { return settings_; }
    // Builds from the active scene; false (and no mesh) when nothing is walkable.
    bool build();
    bool ready() const { return query_ != nullptr; }
    static const char* const walkableLayers[2];

    // The nearest point of the mesh within a generous reach, if any.
    std::optional<vec3> nearestPoint(const vec3& p) const;
    // A path between two mesh points; a destination that can't be reached
    // gives a partial path to the closest reachable point.
    std::optional<Path> findPath(const vec3& from, const vec3& to) const;
    // Moves from `from` toward `to` along the surface, staying on the mesh.
    vec3 moveAlongSurface(const vec3& from, const vec3& to) const;

    // Triangles of the built mesh, three points each, to draw for debugging.
    const std::vector<vec3>& debugTriangles() const { return debugTriangles_; }

    void sceneLoaded(Scene&) override;
    void sceneUnloading(Scene&) override;
    void advance() override;

private:
    void clear();

    Settings settings_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<vec3> debugTriangles_;
};

}  // namespace platform
