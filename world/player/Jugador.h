#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class FirstPersonController;
class FirstPersonLook;
}  // namespace platform

namespace encerrado {

// The player's object. Walking and looking belong to the first-person
// controller and its look component on the same object; the player switches
// them on and off together. Falling, dying and losing an hour come later.
class Jugador : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Jugador>& c);

    platform::Ref<platform::FirstPersonController> controlador_fp;
    platform::Ref<platform::FirstPersonLook> camara_fp;

    // On: the player walks and turns the view; off: neither.
    void movimiento_estado(bool activo);

protected:
    void onCreate() override;
};

}  // namespace encerrado
