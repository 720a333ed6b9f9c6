#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
}

namespace encerrado {

class Inestable;
class TrabaElectricidad;

// The fuse box of the electric lock: cut with the pliers, once, but only
// after the unstable prop beside it has fallen. The cut is one of the
// lock's two.
class CajaDeFusibles : public Elemento {
public:
    static void declare(platform::ClassBuilder<CajaDeFusibles>& c);

    static constexpr float volumen_cortar = 0.3f;
    static constexpr const char* estado_cortar = "Cortar";

    // The scene's electric lock.
    platform::Ref<TrabaElectricidad> traba_electricidad;
    // "Cortar"; on the fuse box's object or its nearest parent.
    platform::Ref<platform::Animator> animador;
    bool accionado = false;
    // The first one on the fuse box's parent or below it.
    platform::Ref<Inestable> inestable;

    // The cut, once.
    void accion_general() override;

protected:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace encerrado
