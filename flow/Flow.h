#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the game's flow: options, loaders, scene state.
void installFlow(platform::Engine& engine);

}  // namespace encerrado
