#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
}

namespace encerrado {

// The red padlock of the final door, opened with the red key. It opens in
// place and stays on the door, which takes it along when it swings.
class TrabaLlaveRoja : public Elemento {
public:
    static void declare(platform::ClassBuilder<TrabaLlaveRoja>& c);

    static constexpr float volumen_desbloquear = 0.35f;

    // On the lock's object or its nearest ancestor with one; has "Abrir".
    platform::Ref<platform::Animator> animador;
    bool desbloqueada = false;

    // Opens the padlock, once.
    void accion_general() override;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
