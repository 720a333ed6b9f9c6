#pragma once

namespace platform {

class Engine;

// Registers Camera, MeshRenderer, Light, Fog, ParticleEmitter and
// FullScreenPass, the loaders of materials and meshes, the built-in meshes
// ("box", "sphere"...), the script's "screenshot" verb, and the renderer.
// Install the window first: without an open window nothing is drawn.
void installRender(Engine& engine);

}  // namespace platform
