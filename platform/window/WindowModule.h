#pragma once

namespace platform {

class Engine;

// Opens the game's window with its GL context and feeds its events to the
// engine's input. A headless run opens nothing; when no window can be made
// the run is stopped with an error.
void installWindow(Engine& engine);

}  // namespace platform
