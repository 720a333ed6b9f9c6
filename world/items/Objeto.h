#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/player/Elemento.h"

namespace encerrado {

// A carriable item: taken into the player's hands, put down or thrown back
// into the house as a falling body that makes a noise where it lands.
class Objeto : public Elemento {
public:
    enum class SonidoAlCaer { Solido = 0, Vidrio = 1 };

    static void declare(platform::ClassBuilder<Objeto>& c);

    bool lanzado = false;
    SonidoAlCaer sonidoAlCaer = SonidoAlCaer::Solido;

protected:
    bool silencioso = false;
};

}  // namespace encerrado
