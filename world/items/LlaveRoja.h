#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

// The red key: it opens the red padlock of the final door.
class LlaveRoja : public Objeto {
public:
    static void declare(platform::ClassBuilder<LlaveRoja>& c);

    // Takes it and shows it in the hands.
    void accion_general() override;
};

}  // namespace encerrado
