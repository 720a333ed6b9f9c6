#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

// A police car passing outside now and then: its siren is restarted at
// random times for the whole life of the scene.
class PatrullaDePolicia : public platform::Component {
public:
    static void declare(platform::ClassBuilder<PatrullaDePolicia>& c);

    // Whole seconds, the upper bound excluded.
    static constexpr int primera_minima = 60;
    static constexpr int primera_maxima = 180;
    static constexpr int siguiente_minima = 180;
    static constexpr int siguiente_maxima = 240;

    platform::Ref<platform::AudioSource> patrullaDePolicia;

    // Called by name.
    void reproducir();

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado
