#pragma once

#include "platform/core/Component.h"

namespace encerrado {

// The ending camera sequence. For now only its entry point, counted: the
// cinematic itself (the camera leaving the player, the woman, the lights)
// comes with the ending.
class CamaraFinal : public platform::Component {
public:
    // The ending begins: the final door has opened.
    void Finalize();
    int finalizaciones() const { return finalizaciones_; }

private:
    int finalizaciones_ = 0;
};

}  // namespace encerrado
