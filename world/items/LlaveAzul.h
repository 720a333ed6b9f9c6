#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

// The blue key: it opens the blue padlock of the final door.
class LlaveAzul : public Objeto {
public:
    static void declare(platform::ClassBuilder<LlaveAzul>& c);

    // Takes it and shows it in the hands.
    void accion_general() override;
};

}  // namespace encerrado
