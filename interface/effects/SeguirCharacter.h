#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace platform {
class FirstPersonController;
}

namespace encerrado {

// Keeps its object at the standing or the crouching height above its parent,
// easing toward the one the first-person controller's crouch calls for, after
// everything else has moved this frame.
class SeguirCharacter : public platform::Component {
public:
    static constexpr float altura_de_pie = 0.65f;
    static constexpr float altura_agachado = 0.05f;
    // Per second: the share of the remaining way covered each frame.
    static constexpr float rapidez = 10;

    platform::Ref<platform::FirstPersonController> controlador_fp;

protected:
    void onCreate() override;
    void onLateFrame() override;
};

}  // namespace encerrado
