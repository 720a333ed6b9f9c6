#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

// Follows a target every frame, after everything else has moved: its
// position at once, its rotation smoothed. It leaves its parent when it
// first runs, so that nothing above it moves it too.
class Copiar : public platform::Component {
public:
    static void declare(platform::ClassBuilder<Copiar>& c);

    platform::Ref<platform::Transform> objetivo;
    bool copiar_posicion = false;
    bool copiar_rotacion = false;
    // Per second: the share of the remaining turn covered is this times the
    // frame time, at most all of it.
    float suavidad_rotacion = 10;

protected:
    void onCreate() override;
    void onFirstRun() override;
    void onLateFrame() override;
};

}  // namespace encerrado
