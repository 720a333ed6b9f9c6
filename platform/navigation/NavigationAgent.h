#pragma once

#include <optional>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {

class NavigationMesh;

// Walks its object over the navigation mesh toward a destination. A path is
// pending from setDestination until the next navigation update; an agent
// without a path counts as arrived (remaining distance 0). It turns its
// object only while it moves, so others may turn it while it stands.
class NavigationAgent : public Component {
public:
    static void declare(ClassBuilder<NavigationAgent>& c);

    float speed = 3.5f;            // metres a second
    float acceleration = 8.0f;     // metres a second, each second
    float angularSpeed = 120.0f;   // degrees a second
    float stoppingDistance = 0.0f;

    // False when the agent is not active and enabled or the point is nowhere
    // near the mesh.
    bool setDestination(const vec3& target);
    const vec3& destination() const { return destination_; }
    bool isStopped() const { return stopped_; }
    // Halts at once and keeps the path.
    void setStopped(bool stopped);
    bool pathPending() const { return pending_.has_value(); }
    bool hasPath() const { return !corners_.empty(); }
    bool pathPartial() const { return partial_; }
    float remainingDistance() const;
    // Moves to the nearest mesh point at once and clears the path.
    bool warp(const vec3& point);
    void resetPath();
    vec3 velocity() const { return velocity_; }

    // Engine side: one navigation update.
    void update(const NavigationMesh& mesh, float dt);

protected:
    void onDisable() override;

private:
    void computePath(const NavigationMesh& mesh);

    std::optional<vec3> pending_;
    vec3 destination_{0};
    std::vector<vec3> corners_;  // still ahead, the last is the end
    bool partial_ = false;
    // Within this of his stopping distance the agent has arrived and reads
    // so: float rounding must not hold him a hair short of it for good.
    static constexpr float arrivalTolerance = 1e-3f;
    bool stopped_ = false;
    float currentSpeed_ = 0;
    vec3 velocity_{0};
};

}  // namespace platform
