#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Math.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
}

namespace encerrado {

class CajaDeMadera;
class Psicopata;

// The bench vise. A first press with the wooden box in hand clamps the box
// in its jaws; a second press, with anything or nothing in hand, crushes it:
// the pieces fall, what was hidden in the vise shows, the jaws close and the
// noise draws the enemy to the player.
class Morza : public Elemento {
public:
    static void declare(platform::ClassBuilder<Morza>& c);

    static constexpr const char* estado_cerrar = "Cerrar";

    platform::Ref<CajaDeMadera> caja_de_madera;
    // The clamped box's pose relative to the vise; Euler angles in degrees.
    platform::vec3 caja_posicion{0};
    platform::vec3 caja_rotacion{0};
    // Child 0, hidden until the box is crushed.
    platform::Ref<platform::SceneObject> objeto_oculto;
    platform::Ref<platform::Animator> animador;
    // A box is clamped and not yet crushed.
    bool caja_colocada = false;
    platform::Ref<Psicopata> psicopata;

    // Crushes a clamped box, else clamps the vise's own box when it is the
    // item carried; any other press does nothing, so nothing carried is lost.
    void accion_general() override;
    void colocar_caja();
    void aplastar_caja();

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;

private:
    // The vise's own box is the item in hand and has not been clamped yet.
    bool lleva_su_caja() const;
};

}  // namespace encerrado
