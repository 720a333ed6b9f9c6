#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// Snaps its object onto a target when an animation or interface event calls
// Copiar.
class Posicionar : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Posicionar>& c);

    platform::Ref<platform::Transform> objetivo;
    bool copiarPosicion = false;
    bool copiarRotacion = false;

    // The target's world position and then its rotation, as the flags say.
    void Copiar();

protected:
    void onCreate() override;
};

}  // namespace encerrado
