#pragma once

#include "platform/core/ClassRegistry.h"
#include "world/items/Objeto.h"

namespace encerrado {

// The paper with the safe's code. It lands without a sound or a noise for
// the enemy (a fall into water still splashes).
class Codigo : public Objeto {
public:
    static void declare(platform::ClassBuilder<Codigo>& c);

    // Takes it and shows it in the hands.
    void accion_general() override;

protected:
    void onFirstRun() override;
};

}  // namespace encerrado
