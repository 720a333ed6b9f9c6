#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
class Collider;
}  // namespace platform

namespace encerrado {

class Espejo;

// The safe behind the mirror, opened once with the paper that carries its
// code. Its door collider is on only while it can be opened, so the view ray
// finds it then and passes it otherwise.
class CajaFuerte : public Elemento {
public:
    static void declare(platform::ClassBuilder<CajaFuerte>& c);

    static constexpr float volumen_abrir = 0.2f;

    platform::Ref<Espejo> espejo;
    // State "Abrir"; on the safe's object or its nearest parent.
    platform::Ref<platform::Animator> animador;
    // On the safe's own object.
    platform::Ref<platform::Collider> colisionador_puerta;
    // Read by the red key inside.
    bool abierta = false;

    void accion_general() override;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
