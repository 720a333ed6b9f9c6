#pragma once

namespace platform {

class Collider;
class RigidBody;

// What a Bullet collision object's user pointer leads to. A body's object
// holds the shapes of its solid colliders: the one shape itself when it has
// a single collider centred on the body's origin, else a compound of them
// (each shape's user pointer is its Collider). Any other collider has an
// object of its own.
struct CollisionLink {
    Collider* collider = nullptr;  // the collider of an object of its own
    RigidBody* body = nullptr;     // the body of a body's object, or the body a lone collider belongs to
    bool ofBody = false;           // the object of a body (else of one collider)
};

}  // namespace platform
