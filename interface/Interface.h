#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the game's interface: the HUD and its buttons.
void installInterfaceClasses(platform::Engine& engine);

}  // namespace encerrado
