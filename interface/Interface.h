#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the game's interface: languages and translated
// texts, the HUD, the eyelids, the look-at camera, the receivers of animation
// events, the followers and the continuous sound.
void installInterfaceClasses(platform::Engine& engine);

}  // namespace encerrado
