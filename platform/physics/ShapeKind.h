#pragma once

namespace platform {

// The kinds of collision shape a collider can have.
enum class ShapeKind { Box, Sphere, Capsule, Mesh, ConvexMesh };

}  // namespace platform
