#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace platform {
class Animator;
}

namespace encerrado {

// A handle that opens a drawer, a small door or a passage behind furniture
// once and for all, and makes the element lying inside it (its first child)
// takeable.
class Tirador : public Elemento {
public:
    enum class Tipo { Cajon = 0, Puerta = 1, Pasadiso = 2, Otro = 3 };

    static void declare(platform::ClassBuilder<Tirador>& c);

    // Chooses the opening sound.
    Tipo tipo = Tipo::Cajon;
    // State "Abrir"; on the handle's object or its nearest parent.
    platform::Ref<platform::Animator> animador;
    bool abierto = false;
    // The element on the first child, hidden from the view until opened.
    platform::Ref<Elemento> contenido;

    void accion_general() override;
    void abrir();

protected:
    void onCreate() override;
    void onFirstRun() override;
};

}  // namespace encerrado
