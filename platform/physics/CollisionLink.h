#pragma once

namespace platform {

class Collider;
class RigidBody;

// What a Bullet collision object's user pointer leads to. A body's object
// holds the shapes of its solid colliders as compound children (each child
// shape's user pointer is its Collider); any other collider has an object
// of its own.
struct CollisionLink {
    Collider* collider = nullptr;  // the collider of an object of its own
    RigidBody* body = nullptr;     // the body of a compound, or the body a lone collider belongs to
    bool compound = false;
};

}  // namespace platform
