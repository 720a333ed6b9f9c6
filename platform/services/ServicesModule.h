#pragma once

namespace platform {

class Engine;

// Adds the Application and PreferenceStore subsystems. With a window, a data
// folder not chosen on the command line or in the environment is the
// system's preference path.
void installServices(Engine& engine);

}  // namespace platform
