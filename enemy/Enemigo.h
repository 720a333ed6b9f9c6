#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the enemy's behaviour states, voice, footsteps, sight and body dragging.
void installEnemy(platform::Engine& engine);

}  // namespace encerrado
