#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
}

namespace encerrado {

class Psicopata;

// The enemy stands still on alert for six times his alert factor in
// seconds, then patrols again.
class EstadoAlerta : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EstadoAlerta>& c);

    platform::Ref<Psicopata> psicopata;
    platform::Ref<platform::Animator> animator;
    platform::RoutineHandle rutina_alerta;

    platform::Routine Alertar();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace encerrado
