#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace platform {
class BoxCollider;
class RigidBody;
}  // namespace platform

namespace encerrado {

class Escopeta;

// A shotgun cartridge: taking it while holding the unloaded shotgun loads it,
// and the cartridge is used up. It never goes into the hands itself.
class Cartucho : public Objeto {
public:
    static void declare(platform::ClassBuilder<Cartucho>& c);

    static constexpr float volumen_recarga = 0.5f;

    // The scene's shotgun, found when created.
    platform::Ref<Escopeta> escopeta_jugador;
    platform::Ref<platform::RigidBody> cuerpo_fisico;
    platform::Ref<platform::BoxCollider> box_collider;

    void accion_general() override;
    void cargar_escopeta();

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado
