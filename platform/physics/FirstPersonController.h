#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {

class CapsuleCollider;
class MovementJoystick;
struct RaycastHit;

// Walks the player's object with an upright capsule over Bullet: gravity,
// sliding along walls, climbing steps up to `stepOffset`, slopes up to
// `slopeLimit`, and crouching with a room-to-stand test.
//
// The capsule is the CapsuleCollider on the same object (one is added when
// there is none); the controller sets its radius and height and lowers it,
// and the `view` below the object, while crouching. Movement comes from the
// scene's movement joystick, or from the frame's movement input when there
// is none; it turns with the object (see FirstPersonLook).
//
// Switched off, it moves nothing: direct moves of the transform (a fall, a
// glide, a teleport) stay as they are. Switched on again it starts from
// wherever the object is, with no fall speed.
class FirstPersonController : public Component {
public:
    static void declare(ClassBuilder<FirstPersonController>& c);

    // True while the controller moves the player across the ground.
    bool enMovimiento = false;

    float height = 1.8f;
    float crouchHeight = 1.0f;
    float radius = 0.3f;
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    Ref<Transform> view;
    Ref<MovementJoystick> joystick;  // found in the scene when not set

    float walkingSpeed() const { return walkingSpeed_; }
    void setWalkingSpeed(float metresPerSecond) { walkingSpeed_ = metresPerSecond; }
    bool crouching() const { return crouching_; }
    // Standing up happens whether or not there is room; ask canStand first.
    void setCrouching(bool crouching);
    // Whether the standing capsule would fit where the player is now.
    bool canStand();
    bool grounded() const { return grounded_; }
    // Its own last displacement per second.
    vec3 velocity() const { return velocity_; }

protected:
    void onFirstRun() override;
    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

private:
    CapsuleCollider* capsule();
    void applyCrouch();
    vec2 moveInput() const;
    bool cast(const vec3& center, const vec3& direction, float distance, RaycastHit& hit);
    // A thin probe straight down from a point, solids only.
    bool probe(const vec3& from, float reach, RaycastHit& hit);
    vec3 slide(vec3 center, const vec3& motion);
    vec3 depenetrate(vec3 center);

    float walkingSpeed_ = 3.5f;
    bool crouching_ = false;
    bool grounded_ = false;
    float verticalSpeed_ = 0;
    vec3 velocity_{0};
    Ref<CapsuleCollider> capsule_;
    vec3 standingCenter_{0};
    float standingViewHeight_ = 0;
    bool setUp_ = false;
};

}  // namespace platform
