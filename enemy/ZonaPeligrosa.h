#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace encerrado {

class CamaraDeVigilancia;
class Psicopata;

// The zone the surveillance camera watches: while the camera works, every
// entry of the player calls the enemy to him and the camera beeps, at most
// once for entries less than half a second apart.
class ZonaPeligrosa : public platform::Component {
public:
    static void declare(platform::ClassBuilder<ZonaPeligrosa>& c);

    static constexpr double intervalo_pitido = 0.5;
    static constexpr float volumen_pitido = 0.15f;

    platform::Ref<Psicopata> psicopata;
    platform::Ref<CamaraDeVigilancia> camara_asociada;
    // Game time of the previous entry that counted, beep or not.
    double ultimo_pitido = 0;

protected:
    void onCreate() override;
    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace encerrado
