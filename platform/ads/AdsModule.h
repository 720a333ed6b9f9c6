#pragma once

namespace platform {

class Engine;

// Adds the stand-in ad-mediation service, with the application key and
// placement names read from the data folder and the environment. The
// service exists once per engine: a second call changes nothing.
void installAds(Engine& engine);

}  // namespace platform
