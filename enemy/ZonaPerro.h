#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class AudioSource;
}

namespace encerrado {

// Where the dog is heard: its source is on while the player is inside. The
// source plays when enabled; its clip, loop and volume are the scene's.
class ZonaPerro : public platform::Component {
public:
    static void declare(platform::ClassBuilder<ZonaPerro>& c);

    platform::Ref<platform::AudioSource> fuente_sonido;

protected:
    void onCreate() override;
    void onTriggerEnter(platform::Collider& other) override;
    void onTriggerExit(platform::Collider& other) override;
};

}  // namespace encerrado
