#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class RigidBody;
}

namespace encerrado {

// The blue padlock of the final door, opened with the blue key: its body
// and the lock drop together, it counts one lock, and a little later the
// fallen padlock vanishes.
class TrabaLlaveAzul : public Elemento {
public:
    static void declare(platform::ClassBuilder<TrabaLlaveAzul>& c);

    // The fallen padlock is hidden this long after the opening.
    static constexpr double espera_desactivar = 3;
    static constexpr float volumen_desbloquear = 0.35f;

    // The padlock's body: the part that drops when it opens.
    platform::Ref<platform::RigidBody> candado;
    bool desbloqueada = false;

    // Opens the padlock, once.
    void accion_general() override;
    // Called by name after the opening.
    void desactivar();

protected:
    void onCreate() override;
    void onFrame() override;

private:
    platform::Ref<platform::RigidBody> cuerpo_rigido;
};

}  // namespace encerrado
