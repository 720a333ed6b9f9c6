#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class ParticleEmitter;
}

namespace encerrado {

// The water heater: hit with the hammer, its flame goes out. It keeps
// offering the action; another hit changes nothing more.
class Calefon : public Elemento {
public:
    static void declare(platform::ClassBuilder<Calefon>& c);

    // On child 0: the flame.
    platform::Ref<platform::ParticleEmitter> particulas;
    // Child 1.
    platform::Ref<platform::SceneObject> parte_encendida;

    void accion_general() override;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
