#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the game's interface: languages and translated texts.
void installInterfaceClasses(platform::Engine& engine);

}  // namespace encerrado
