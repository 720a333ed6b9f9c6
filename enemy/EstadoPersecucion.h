#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
}

namespace encerrado {

class Psicopata;

// The enemy walks at chase speed to whatever destination the one who
// enabled this state set (a noise, or the player), and stands on alert there.
class EstadoPersecucion : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EstadoPersecucion>& c);

    platform::Ref<Psicopata> psicopata;
    platform::Ref<platform::Animator> animator;
    platform::RoutineHandle persecucion;

    platform::Routine Perseguir();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace encerrado
