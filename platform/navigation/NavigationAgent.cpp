/*
 * Walks an object along the corners of a path over the navigation mesh, one update() at a time.
 * setDestination only records a target; the next update() turns it into corners, then sets the
 * speed, moves and turns the object. Speed and arrival both hang on remainingDistance(), which
 * sums the corners still ahead, so the last corner is kept after arrival.
 */
#include "platform/navigation/NavigationAgent.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/navigation/NavigationMesh.h"

namespace platform {

namespace {
float flatDistance(const vec3& a, const vec3& b) { return glm::length(vec2(a.x - b.x, a.z - b.z)); }
constexpr float cornerReached = 0.05f;
// More than a step apart in height is another floor, not the same spot.
constexpr float stepHeight = 0.5f;
}  // namespace

void NavigationAgent::declare(ClassBuilder<NavigationAgent>& c) {
    c.field("speed", &NavigationAgent::speed)
        .field("acceleration", &NavigationAgent::acceleration)
        .field("angularSpeed", &NavigationAgent::angularSpeed)
        .field("stoppingDistance", &NavigationAgent::stoppingDistance);
}

// The mesh test only shows that some point is near; the raw target is stored until computePath
// replaces it with the path's end. A refusal leaves the current path as it was.
bool NavigationAgent::setDestination(const vec3& target) {
    if (!isActiveAndEnabled()) return false;
    const NavigationMesh* mesh = engine().subsystem<NavigationMesh>();
    if (!mesh || !mesh->ready() || !mesh->nearestPoint(target)) return false;
    pending_ = target;
    destination_ = target;
    return true;
}

// The corners stay, so clearing the flag resumes the same path from a standstill.
void NavigationAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) {
        currentSpeed_ = 0;
        velocity_ = vec3(0);
    }
}

float NavigationAgent::remainingDistance() const {
    if (corners_.empty()) return 0;
    vec3 at = transform().position();
    float d = 0;
    for (const vec3& c : corners_) {
        d += glm::distance(at, c);
        at = c;
    }
    // With a stopping distance of 2, a sum of 2.0005 reads as 2, which passes the arrival test in
    // update().
    return d <= stoppingDistance + arrivalTolerance ? std::min(d, stoppingDistance) : d;
}

bool NavigationAgent::warp(const vec3& point) {
    const NavigationMesh* mesh = engine().subsystem<NavigationMesh>();
    const auto onMesh = mesh && mesh->ready() ? mesh->nearestPoint(point) : std::nullopt;
    if (!onMesh) return false;
    transform().setPosition(*onMesh);
    resetPath();
    return true;
}

void NavigationAgent::resetPath() {
    pending_.reset();
    corners_.clear();
    partial_ = false;
    currentSpeed_ = 0;
    velocity_ = vec3(0);
}

void NavigationAgent::onDisable() { resetPath(); }

void NavigationAgent::computePath(const NavigationMesh& mesh) {
    const vec3 target = *pending_;
    // Cleared before the search, so a target without a path is tried once and not again on each
    // update.
    pending_.reset();
    corners_.clear();
    partial_ = false;
    auto path = mesh.findPath(transform().position(), target);
    if (!path || path->corners.empty()) return;
    partial_ = path->partial;
    destination_ = path->corners.back();
    // The first corner is where the agent stands.
    corners_.assign(path->corners.begin() + 1, path->corners.end());
}

void NavigationAgent::update(const NavigationMesh& mesh, float dt) {
    if (!isActiveAndEnabled() || !mesh.ready()) return;
    if (pending_) computePath(mesh);
    // The early returns below then report an agent that stands still.
    velocity_ = vec3(0);
    if (corners_.empty() || stopped_) return;

    const float remaining = remainingDistance();
    if (remaining <= stoppingDistance) {
        currentSpeed_ = 0;
        return;
    }
    // Accelerate, and brake so as to stop at the stopping distance.
    const float brake = std::sqrt(std::max(0.0f, 2 * acceleration * (remaining - stoppingDistance)));
    // The braking limit is the speed from which the agent can just stop in the distance left: at 8
    // m/s², 0.25 m left allows 2 m/s.
    currentSpeed_ = std::min({speed, currentSpeed_ + acceleration * dt, brake});
    float budget = currentSpeed_ * dt;
    // Keeps a long time step from carrying the agent past its stopping distance.
    budget = std::min(budget, remaining - stoppingDistance);

    const vec3 start = transform().position();
    vec3 at = start;
    // A budget of 0.5 with a corner 0.3 away reaches it and spends the other 0.2 toward the next,
    // so short segments cost no speed.
    while (budget > 0 && !corners_.empty()) {
        const float toCorner = glm::distance(at, corners_.front());
        if (toCorner <= budget) {
            at = corners_.front();
            budget -= toCorner;
            corners_.erase(corners_.begin());
        } else {
            at += (corners_.front() - at) * (budget / toCorner);
            budget = 0;
        }
    }
    // The last corner stays until arrival so that the distance reads right.
    if (corners_.empty()) corners_.push_back(at);
    while (corners_.size() > 1 && flatDistance(at, corners_.front()) < cornerReached) corners_.erase(corners_.begin());

    const vec3 next = mesh.moveAlongSurface(start, at);
    transform().setPosition(next);
    // Where two polygons meet (a stair's top step and the floor) the path's
    // end and the surface under the agent can read different heights at one
    // spot: standing on it in plan, the agent has arrived.
    if (corners_.size() == 1 && flatDistance(next, corners_.front()) < cornerReached &&
        std::abs(next.y - corners_.front().y) < stepHeight)
        corners_.front() = next;
    // Taken from the move the mesh allowed, which can be shorter than the one asked for.
    velocity_ = dt > 0 ? (next - start) / dt : vec3(0);

    // Height is left out so that slopes do not tilt the object.
    const vec3 heading(next.x - start.x, 0, next.z - start.z);
    if (glm::dot(heading, heading) > 1e-10f) {
        const quat want = math::lookRotation(heading);
        const quat have = transform().rotation();
        // Opposite quaternions are the same rotation, hence the absolute value; the cap at 1 keeps
        // rounding from making acos return NaN.
        const float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(want, have)))));
        // The share of the turn that fits this step: 90 degrees to go at 120 a second over 0.05 s
        // gives 6 / 90.
        const float t = angle <= 1e-3f ? 1.0f : std::min(1.0f, angularSpeed * dt / angle);
        transform().setRotation(glm::slerp(have, want, t));
    }
}

}  // namespace platform
