#pragma once

#include <LinearMath/btMotionState.h>

namespace platform {

// Where Bullet reads a kinematic body's pose: on the way from where it was
// at the start of the physics step to where its transform is now, so that
// each substep moves it part of the way and Bullet sees a steady velocity.
class KinematicMotion : public btMotionState {
public:
    void begin(const btTransform& from, const btTransform& to) {
        from_ = from;
        to_ = to;
        fraction_ = 1;
    }
    void setFraction(float fraction) { fraction_ = fraction; }
    const btTransform& target() const { return to_; }

    void getWorldTransform(btTransform& out) const override;
    void setWorldTransform(const btTransform&) override {}

private:
    btTransform from_ = btTransform::getIdentity();
    btTransform to_ = btTransform::getIdentity();
    float fraction_ = 1;
};

}  // namespace platform
