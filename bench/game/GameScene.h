#pragma once

#include <memory>

#include "platform/core/Engine.h"

namespace bench {

// A headless engine over the game's project with the game scene loaded as the
// game sets it up, its saved data in a folder of this run; null, with the
// reason on stderr, when the project or the scene does not load.
std::unique_ptr<platform::Engine> loadGameScene();

}  // namespace bench
