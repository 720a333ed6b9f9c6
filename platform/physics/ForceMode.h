#pragma once

namespace platform {

// How RigidBody::addForce reads its vector.
enum class ForceMode {
    Force,           // newtons, over the coming physics step
    Acceleration,    // metres per second squared, over the coming step, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

}  // namespace platform
