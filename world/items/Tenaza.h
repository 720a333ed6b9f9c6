#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

// The pincers: they pull the nails of the board on the final door.
class Tenaza : public Objeto {
public:
    static void declare(platform::ClassBuilder<Tenaza>& c);

    // Takes it and shows it in the hands.
    void accion_general() override;
};

}  // namespace encerrado
