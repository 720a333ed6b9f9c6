/*
 * Blends a kinematic body's pose for Bullet, moving straight in position and turning by slerp,
 * exact at the target.
 */
#include "platform/physics/KinematicMotion.h"

namespace platform {

void KinematicMotion::getWorldTransform(btTransform& out) const {
    if (fraction_ >= 1) {
        out = to_;
        return;
    }
    out.setOrigin(from_.getOrigin().lerp(to_.getOrigin(), fraction_));
    out.setRotation(from_.getRotation().slerp(to_.getRotation(), fraction_));
}

}  // namespace platform
