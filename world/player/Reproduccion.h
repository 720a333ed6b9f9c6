#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace platform {
class AudioSource;
class Engine;
}  // namespace platform

namespace encerrado {

// The two ways the game plays a clip of the bank. A clip that is missing, an
// empty array or a missing source plays nothing.
class Reproduccion {
public:
    using Clip = platform::Asset<platform::AudioClip>;

    // A one-shot at a world point.
    static void en_punto(platform::Engine& engine, const Clip& clip, const platform::vec3& punto, float volumen);
    // One clip of the array, drawn uniformly, as a one-shot at a point.
    static void uno_al_azar(platform::Engine& engine, const std::vector<Clip>& clips, const platform::vec3& punto,
                            float volumen);
    // On an audio source (the camera's): clip, volume, looping off, play;
    // a later clip replaces an earlier one.
    static void en_fuente(platform::AudioSource* fuente, const Clip& clip, float volumen);
};

}  // namespace encerrado
