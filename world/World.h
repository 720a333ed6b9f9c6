#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the player and the world: the player, what he
// carries, the sound bank, items, doors and puzzles.
void installWorld(platform::Engine& engine);

}  // namespace encerrado
