#pragma once

namespace platform {
class Engine;
}

namespace encerrado {

// Registers the classes of the advertising subsystem.
void installAdvertising(platform::Engine& engine);

}  // namespace encerrado
