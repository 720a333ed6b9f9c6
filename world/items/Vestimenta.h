#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace encerrado {

// A piece of clothing: taking it plays the take sound and it is gone. It is
// never carried, so what the player holds stays in his hands.
class Vestimenta : public Elemento {
public:
    static void declare(platform::ClassBuilder<Vestimenta>& c);

    void accion_general() override;
};

}  // namespace encerrado
