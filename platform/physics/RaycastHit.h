#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// The nearest hit of a ray, line or shape cast.
struct RaycastHit {
    vec3 point{0};
    vec3 normal{0};      // unit, facing the cast's origin side
    float distance = 0;  // from the cast's origin along its direction
    Ref<Collider> collider;
    Ref<RigidBody> body;       // the rigid body the collider belongs to, if any
    Ref<SceneObject> object;   // the hit object: the body's object, or else the collider's own
};

}  // namespace platform
