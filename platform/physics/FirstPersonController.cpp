/*
 * Moves the player by sweeping a capsule through the world instead of letting Bullet push a body.
 * In a physics step the input becomes a horizontal walk, gravity changes the fall speed, and the
 * capsule is pushed out of overlaps, lifted, slid along walls and lowered again. All of this
 * happens on a local centre, and the transform is moved once at the end. grounded_ and
 * verticalSpeed_ carry over, so each step depends on how the last one ended. The sweeps read
 * capsule_ directly, so capsule() has to run before them.
 */
#include "platform/physics/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MovementJoystick.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

namespace {
// The gap kept between the capsule and what it walks along.
constexpr float skin = 0.01f;
// In metres per second: at a step of 0.02 s the fall covers at most 1 m.
constexpr float fastestFall = 50;

vec3 flat(vec3 v) {
    v.y = 0;
    const float l = glm::length(v);
    // A vector pointing straight up or down has no heading and gives zero instead of a division by
    // almost nothing.
    return l > 1e-6f ? v / l : vec3(0);
}
}  // namespace

void FirstPersonController::declare(ClassBuilder<FirstPersonController>& c) {
    c.field("walkingSpeed", &FirstPersonController::walkingSpeed_)
        .field("height", &FirstPersonController::height)
        .field("crouchHeight", &FirstPersonController::crouchHeight)
        .field("radius", &FirstPersonController::radius)
        .field("stepOffset", &FirstPersonController::stepOffset)
        .field("slopeLimit", &FirstPersonController::slopeLimit)
        .field("view", &FirstPersonController::view)
        .field("joystick", &FirstPersonController::joystick)
        .field("crouching", &FirstPersonController::crouching_);
}

CapsuleCollider* FirstPersonController::capsule() {
    // The usual path; the setup below runs the first time and again after the collider was
    // destroyed.
    if (CapsuleCollider* c = capsule_.get(); c && !c->isDestroyed()) return c;
    capsule_.reset();
    for (CapsuleCollider* c : object().getComponents<CapsuleCollider>())
        if (!c->isTrigger()) {
            capsule_ = c;
            break;
        }
    if (!capsule_) capsule_ = object().addComponent<CapsuleCollider>();
    // The standing centre and view height must be recorded before applyCrouch, which moves both.
    standingCenter_ = capsule_->center();
    if (Transform* v = view.get()) standingViewHeight_ = v->localPosition().y;
    setUp_ = true;
    applyCrouch();
    return capsule_.get();
}

void FirstPersonController::onFirstRun() {
    if (!joystick) joystick = engine().findObjectOfType<MovementJoystick>();
    capsule();
}

void FirstPersonController::onEnable() {
    // Starts as if in the air: there is no step lift until a step has found ground again.
    verticalSpeed_ = 0;
    grounded_ = false;
}

void FirstPersonController::onDisable() {
    enMovimiento = false;
    velocity_ = vec3(0);
}

void FirstPersonController::setCrouching(bool crouching) {
    crouching_ = crouching;
    // Before setup there is no standing pose to measure from, so just the flag is stored and
    // capsule() applies it later.
    if (setUp_) applyCrouch();
}

void FirstPersonController::applyCrouch() {
    CapsuleCollider* c = capsule_.get();
    if (!c) return;
    // A capsule cannot be shorter than its two round ends, so both heights are kept at twice the
    // radius or more.
    const float standing = std::max(height, 2 * radius);
    const float low = std::clamp(crouchHeight, 2 * radius, standing);
    // By default 1.8 - 1.0 = 0.8: the centre sinks 0.4 and the view 0.8. The bottom stays 0.9
    // below the standing centre, as 0.4 + 0.5 = 0.9.
    const float drop = crouching_ ? standing - low : 0;
    c->setDirection(CapsuleCollider::Direction::Y);
    c->setRadius(radius);
    c->setHeight(crouching_ ? low : standing);
    // The feet stay where they are.
    c->setCenter(standingCenter_ - vec3(0, drop / 2, 0));
    if (Transform* v = view.get()) {
        vec3 p = v->localPosition();
        p.y = standingViewHeight_ - drop;
        v->setLocalPosition(p);
    }
}

vec2 FirstPersonController::moveInput() const {
    vec2 in = joystick ? joystick->value() : engine().input().moveAxis();
    const float l = glm::length(in);
    // Diagonals are cut to length 1, while a half-pushed stick still walks at half speed.
    return l > 1 ? in / l : in;
}

bool FirstPersonController::cast(const vec3& center, const vec3& direction, float distance, RaycastHit& hit) {
    PhysicsWorld* world = PhysicsWorld::of(engine());
    CapsuleCollider* c = capsule_.get();
    if (!world || !c) return false;
    const std::uint32_t mask = world->layerMatrix().maskFor(object().layer());
    return world->capsuleCast(center, c->worldRadius(), c->worldHeight(), direction, distance, mask, &object(), hit);
}

bool FirstPersonController::probe(const vec3& from, float reach, RaycastHit& hit) {
    PhysicsWorld* world = PhysicsWorld::of(engine());
    if (!world) return false;
    const std::uint32_t mask = world->layerMatrix().maskFor(object().layer());
    // The height is twice the radius, so this is a tiny sphere.
    return world->capsuleCast(from, 0.01f, 0.02f, vec3(0, -1, 0), reach, mask, &object(), hit);
}

vec3 FirstPersonController::slide(vec3 center, const vec3& motion) {
    // The smallest upward part of a walkable normal: 45 degrees gives about 0.707.
    const float walkable = std::cos(glm::radians(slopeLimit));
    vec3 remaining = motion;
    // Each pass deals with one surface; motion left after four passes is dropped.
    for (int i = 0; i < 4; ++i) {
        const float distance = glm::length(remaining);
        if (distance < 1e-5f) break;
        const vec3 dir = remaining / distance;
        RaycastHit hit;
        if (!cast(center, dir, distance + skin, hit)) {
            center += remaining;
            break;
        }
        // With 0.07 to go and a hit at 0.05, it moves 0.04 and keeps 0.03 for sliding.
        const float travel = std::clamp(hit.distance - skin, 0.0f, distance);
        center += dir * travel;
        remaining = dir * (distance - travel);
        vec3 n = hit.normal;
        // Walls and slopes too steep to walk stop the walk; they never lift it.
        if (n.y < walkable) {
            n.y = 0;
            // A ceiling's normal has no horizontal part, so there is no direction to slide in.
            if (glm::length(n) < 1e-4f) break;
            n = glm::normalize(n);
        }
        // Takes out the part running into the surface: (0.3, 0, 0.4) against a wall with normal
        // (-1, 0, 0) leaves (0, 0, 0.4).
        remaining -= n * glm::dot(remaining, n);
        // Stops in corners, where sliding would turn the walk sideways or back.
        if (glm::dot(remaining, motion) <= 0) break;
    }
    return center;
}

vec3 FirstPersonController::depenetrate(vec3 center) {
    PhysicsWorld* world = PhysicsWorld::of(engine());
    CapsuleCollider* c = capsule_.get();
    if (!world || !c) return center;
    const std::uint32_t mask = world->layerMatrix().maskFor(object().layer());
    for (int i = 0; i < 4; ++i) {
        const vec3 push = world->capsulePenetration(center, c->worldRadius(), c->worldHeight(), mask, &object());
        const float l = glm::length(push);
        if (l < 1e-4f) break;
        // The extra millimetre keeps the next pass from finding the same overlap; more passes are
        // needed when leaving one shape enters another.
        center += push + push / l * 0.001f;
    }
    return center;
}

bool FirstPersonController::canStand() {
    if (!crouching_) return true;
    CapsuleCollider* c = capsule();
    PhysicsWorld* world = PhysicsWorld::of(engine());
    if (!c || !world) return true;
    // The feet stay put when standing up, so the missing height has to be free above: by default
    // the crouched capsule is swept up by 0.8.
    const float rise = std::max(height, 2 * radius) - c->worldHeight();
    if (rise <= 0) return true;
    RaycastHit hit;
    return !(cast(c->worldCenter(), vec3(0, 1, 0), rise, hit) && hit.distance < rise);
}

void FirstPersonController::onPhysicsStep() {
    PhysicsWorld* world = PhysicsWorld::of(engine());
    CapsuleCollider* c = capsule();
    if (!world || !c) return;
    const float dt = engine().time().frameTime();
    // Also guards the division by dt below.
    if (dt <= 0) return;

    const vec2 in = moveInput();
    // A displacement for this step, not a speed. Flattened axes keep a tilted object from walking
    // slower or upward.
    const vec3 walk = (flat(transform().right()) * in.x + flat(transform().forward()) * in.y) * walkingSpeed_ * dt;
    if (!grounded_) verticalSpeed_ = std::max(verticalSpeed_ + world->gravity().y * dt, -fastestFall);

    const vec3 start = c->worldCenter();
    vec3 center = depenetrate(start);

    // Up over a step, across, then down onto the ground (or falling).
    float up = 0;
    if (grounded_ && glm::length(walk) > 0 && stepOffset > 0) {
        RaycastHit hit;
        // Under a low ceiling the lift ends a skin's width below it.
        up = cast(center, vec3(0, 1, 0), stepOffset + skin, hit) ? std::max(0.0f, hit.distance - skin) : stepOffset;
        center.y += up;
    }
    center = slide(center, walk);
    const float fall = std::max(0.0f, -verticalSpeed_ * dt);
    // Undoes the lift, adds the fall and, when grounded, reaches one step lower so that walking
    // downstairs stays on the ground. With a lift of 0.3 and no fall that is 0.6. It must be read
    // before grounded_ is reset.
    const float down = up + fall + (grounded_ ? stepOffset : 0);
    const float walkable = std::cos(glm::radians(slopeLimit));
    grounded_ = false;
    RaycastHit ground;
    if (down > 0 && cast(center, vec3(0, -1, 0), down + skin, ground)) {
        const float travel = std::clamp(ground.distance - skin, 0.0f, down);
        // Resting on the edge of a step the capsule meets it at a slant; what
        // counts is whether the ground under its middle can be walked on.
        bool onGround = ground.normal.y >= walkable;
        if (!onGround) {
            RaycastHit under;
            // From the centre to the feet, then the way down, then one step more, as the ground
            // under the middle may lie lower than the edge that was hit.
            const float reach = c->worldHeight() / 2 + down + stepOffset;
            onGround = probe(center, reach, under) && under.normal.y >= walkable;
        }
        if (onGround) {
            center.y -= travel;
            grounded_ = true;
            verticalSpeed_ = 0;
        } else {
            // On a slope too steep to stand on, the extra downstairs reach is left out and the
            // fall speed is kept.
            center.y -= std::min(travel, up + fall);
        }
    } else {
        center.y -= up + fall;
    }
    if (verticalSpeed_ > 0) center.y += verticalSpeed_ * dt;

    const vec3 moved = center - start;
    transform().translate(moved);
    velocity_ = moved / dt;
    // Judged by the distance really covered, so pushing against a wall does not count as moving.
    enMovimiento = glm::length(vec2(moved.x, moved.z)) > 1e-3f;
}

}  // namespace platform
