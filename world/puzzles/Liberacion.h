#pragma once

#include "platform/physics/RigidBody.h"

namespace encerrado {

// What the game does to every body it lets go of (a lock, a nail, the board,
// the hook): physics takes it from where the scene held it.
inline void liberar(platform::RigidBody* cuerpo) {
    if (!cuerpo) return;
    cuerpo->setKinematic(false);
    cuerpo->setCollisionDetection(platform::CollisionDetection::ContinuousDynamic);
    cuerpo->setUseGravity(true);
}

}  // namespace encerrado
