#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
}

namespace encerrado {

// A chest opened with the corroded key. It keeps offering the action while
// the key is carried; every press plays the opening again.
class Baul : public Elemento {
public:
    static void declare(platform::ClassBuilder<Baul>& c);

    static constexpr float volumen_abrir = 0.35f;

    // State "Abrir"; on the chest's object or its nearest parent.
    platform::Ref<platform::Animator> animador;
    // Read by the wooden box inside.
    bool abierto = false;

    void accion_general() override;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
