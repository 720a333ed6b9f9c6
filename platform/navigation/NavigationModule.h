#pragma once

namespace platform {
class Engine;

// The navigation mesh subsystem and the agent component.
void installNavigation(Engine& engine);
}  // namespace platform
