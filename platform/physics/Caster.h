#pragma once

class btCollisionObject;

namespace platform {

class Collider;
class RigidBody;
class SceneObject;

// Who casts, so that a cast never looks at the caster's own colliders: those
// on `object` or below it (a character and what it carries), and those of
// `body` (a body sweeping its own shapes). The callbacks leave them out
// before Bullet tests them, not after.
struct Caster {
    const SceneObject* object = nullptr;
    const RigidBody* body = nullptr;

    // A whole Bullet object of the caster's (a body, or a collider of its own).
    bool owns(const btCollisionObject& o) const;
    bool owns(const Collider& c) const;
};

}  // namespace platform
