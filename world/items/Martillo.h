#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

// The hammer.
class Martillo : public Objeto {
public:
    static void declare(platform::ClassBuilder<Martillo>& c);

    // Takes it and shows it in the hands.
    void accion_general() override;
};

}  // namespace encerrado
