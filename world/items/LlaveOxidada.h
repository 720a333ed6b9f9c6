#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

// The corroded key.
class LlaveOxidada : public Objeto {
public:
    static void declare(platform::ClassBuilder<LlaveOxidada>& c);

    // Takes it and shows it in the hands.
    void accion_general() override;
};

}  // namespace encerrado
