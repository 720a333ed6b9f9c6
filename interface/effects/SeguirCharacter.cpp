/*
 * Eases its object between two local heights, choosing the goal each frame from the controller
 * found at creation.
 */
#include "interface/effects/SeguirCharacter.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/FirstPersonController.h"

namespace encerrado {

namespace math = platform::math;

void SeguirCharacter::onCreate() {
    controlador_fp = engine().findObjectOfType<platform::FirstPersonController>();
    if (!controlador_fp)
        platform::Log::warning(describe() + ": no first-person controller in the scene; it keeps the standing height");
}

void SeguirCharacter::onLateFrame() {
    const bool agachado = controlador_fp && controlador_fp->crouching();
    const platform::vec3 destino(0, agachado ? altura_agachado : altura_de_pie, 0);
    // At 60 frames a second t is about 0.17; a frame of 0.1 seconds or longer is held to 1, so it
    // cannot overshoot the goal.
    const float t = math::clamp01(rapidez * engine().time().frameTime());
    transform().setLocalPosition(math::slerp(transform().localPosition(), destino, t));
}

}  // namespace encerrado
