#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the enemy's behaviour states, voice, footsteps and sight.
void installEnemy(platform::Engine& engine);

}  // namespace encerrado
