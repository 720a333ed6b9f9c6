#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Collider;
class SceneObject;

// What a component learns when one of its colliders starts touching another
// solid collider (Component::onContactBegin). Seen from the receiving side.
struct Contact {
    Ref<Collider> self;            // the receiving side's collider
    Ref<Collider> other;           // the collider touched
    Ref<SceneObject> otherObject;  // its hit object: its rigid body's object, or else its own
    vec3 point{0};                 // where they touch, in world space
    vec3 normal{0};                // unit, from the other collider toward this side
    vec3 relativeVelocity{0};      // this side's velocity minus the other's, at the point, just before they met
};

}  // namespace platform
