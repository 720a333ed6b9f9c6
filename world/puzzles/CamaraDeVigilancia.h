#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class ParticleEmitter;
}

namespace encerrado {

// The surveillance camera (tag "CamaraDeVigilancia"): while it works its
// zone tells the enemy where the player is. The hammer breaks it once; every
// shotgun hit breaks it again, sparks and sound included.
// Children: 0 the whole camera, 1 the broken one, 2 its working part.
class CamaraDeVigilancia : public Elemento {
public:
    static void declare(platform::ClassBuilder<CamaraDeVigilancia>& c);

    static constexpr double espera_detener_particulas = 0.8;
    static constexpr float volumen_romper = 0.6f;

    platform::Ref<platform::SceneObject> parte_activa;
    platform::Ref<platform::SceneObject> modelo_intacto;
    platform::Ref<platform::SceneObject> modelo_roto;
    bool rota = false;
    platform::Ref<platform::ParticleEmitter> particulas;

    void accion_general() override { romper(); }
    // Also the shotgun's hit on an object with the tag.
    void romper();
    // Called by name after a break: no new sparks, the living ones fade out.
    void detener_particulas();

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
};

}  // namespace encerrado
