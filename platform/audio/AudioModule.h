#pragma once

namespace platform {

class Engine;

// Registers AudioSource and AudioListener, the clip loader, and the audio
// subsystem (OpenAL, or the recording backend when headless or without a device).
void installAudio(Engine& engine);

}  // namespace platform
