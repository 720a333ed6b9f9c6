#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

class Psicopata;

// The layer of tense sound: the looping sources on its own object fade in
// while the enemy hunts the player and out otherwise, and stay out while he
// lies knocked out.
class Agitacion : public platform::Component {
public:
    // Per second: the layer rises three times faster than it falls.
    static constexpr float velocidad_subida = 3;
    static constexpr float velocidad_bajada = 1;

    std::vector<platform::Ref<platform::AudioSource>> fuentesDeAudio;
    // The full volume of each source, as authored.
    std::vector<float> volumenesObjetivo;
    // The layer should be heard.
    bool activada = false;
    platform::Ref<Psicopata> psicopata;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
