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
class NavigationBake;

// The walkable surface of the loaded scene, built when a scene loads from
// the shapes on the walkable layers, with static scenery as obstacles.
// Doors (objects tagged "Puerta" and what lies under them) never block it.
//
// A scene's mesh baked at build time (assets/generated/navigation/<scene>.navmesh)
// is used instead of building when it was made from the same input (a hash of
// every walkable and obstacle triangle and the settings); otherwise, or when
// the file is damaged, the mesh is built as the scene loads.
//
// Limits, each refused with an error naming the object and no mesh at all:
// every point within maxCoordinate of the origin and finite, at most
// maxTriangles triangles, a grid of at most maxGridSide cells a side and
// maxGridCells cells in all, at most maxGridLayers cell heights tall, and
// triangles covering at most maxSpans cells in all (Recast's memory).
class NavigationMesh : public Subsystem {
public:
    static constexpr float maxCoordinate = 10000.0f;
    static constexpr std::size_t maxTriangles = 1u << 20;
    static constexpr int maxGridSide = 2048;
    static constexpr long long maxGridCells = 1ll << 21;
    static constexpr int maxGridLayers = 8000;
    static constexpr long long maxSpans = 1ll << 23;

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
    // Builds from the active scene (or takes its baked mesh); false (and no
    // mesh) when nothing is walkable or the input is out of bounds.
    bool build();
    bool ready() const { return query_ != nullptr; }
    // Why the last build made no mesh, if it failed for more than having nothing walkable.
    const std::string& lastError() const { return lastError_; }
    // Whether the mesh now in use came from a baked file.
    bool fromBake() const { return fromBake_; }
    // Off: always build as the scene loads (the baking tool).
    void setUseBaked(bool use) { useBaked_ = use; }
    // The mesh now in use as a bake, to be saved; null when there is none.
    const NavigationBake* bake() const { return bake_.get(); }
    static std::string bakedFile(const std::string& sceneName);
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
    struct Input;
    void clear();
    bool gather(Input& input);
    std::unique_ptr<NavigationBake> buildWithRecast(const Input& input);
    std::unique_ptr<NavigationBake> loadBaked(const Input& input);
    bool adopt(std::unique_ptr<NavigationBake> bake);
    bool refuse(const std::string& message);

    Settings settings_;
    std::unique_ptr<NavigationBake> bake_;
    std::string lastError_;
    bool fromBake_ = false;
    bool useBaked_ = true;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    std::vector<vec3> debugTriangles_;
};

}  // namespace platform
