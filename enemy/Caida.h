#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class MeshCollider;
}  // namespace platform

namespace encerrado {

class Jugador;
class Psicopata;

// A floor that gives way under the player and drops him a storey. The
// pieces fall once; the solid floor is off for a while after every entry,
// so the player falls through again each time he steps on it.
class Caida : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Caida>& c);

    static constexpr double espera_restaurar = 3;
    static constexpr float volumen = 0.7f;

    platform::Ref<Psicopata> psicopata;
    platform::Ref<Jugador> jugador;
    platform::Ref<platform::MeshCollider> suelo;
    platform::Ref<platform::SceneObject> trozo_techo;
    platform::Ref<platform::Transform> caida_lugar;
    // State "Caer".
    platform::Ref<platform::Animator> trozos_suelo;
    bool derrumbado = false;

    void derrumbar();
    // Called by name.
    void restaurar_suelo();

protected:
    void onCreate() override;
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace encerrado
