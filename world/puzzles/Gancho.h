#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class RigidBody;
}

namespace encerrado {

// The hook on the rope across the final door. A shotgun shot at an object
// tagged "Gancho" frees it: it drops, counts one lock and soon vanishes.
class Gancho : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Gancho>& c);

    static constexpr double espera_desactivar = 3;

    bool destruido = false;

    // The shot's hit: frees the hook, once.
    void destruir();
    // Called by name after the hook is freed.
    void desactivar();

protected:
    void onCreate() override;

private:
    platform::Ref<platform::RigidBody> cuerpo_fisico;
};

}  // namespace encerrado
