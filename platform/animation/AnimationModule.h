#pragma once

namespace platform {

class Engine;

// Registers the Animator component, the loaders of clip and controller
// files and the animation subsystem. Once per engine; again changes nothing.
void installAnimation(Engine& engine);

}  // namespace platform
