#pragma once

namespace platform {

class Engine;

// Registers the physics component classes, their enumerations and the mesh
// asset loader, and adds the physics world to the engine (once).
void installPhysics(Engine& engine);

}  // namespace platform
