#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
}

namespace encerrado {

class Psicopata;

// The enemy walks to a random waypoint, other than the last one, and stands
// on alert there. Its routine runs while the component is enabled.
class EstadoPatrulla : public platform::Component {
public:
    static void declare(platform::ClassBuilder<EstadoPatrulla>& c);

    platform::Ref<Psicopata> psicopata;
    platform::Ref<platform::Animator> animator;
    platform::RoutineHandle rutina_patrulla;
    platform::Ref<platform::Transform> punto_actual;
    // The waypoint chosen last always sits in slot 0.
    std::vector<platform::Ref<platform::Transform>> puntos_de_camino;

    void siguiente_punto();
    platform::Routine Patrullar();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace encerrado
