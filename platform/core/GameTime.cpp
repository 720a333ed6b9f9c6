/*
 * Advances the frame clock and the physics clock in whole ticks; between beginPhysicsStep() and
 * endPhysicsStep(), now() reads the physics one.
 */
#include "platform/core/GameTime.h"

#include <cmath>

namespace platform {

std::int64_t GameTime::toTicks(double seconds) { return std::llround(seconds * ticksPerSecond); }

void GameTime::beginFrame(std::int64_t frameTicks) {
    ticks_ += frameTicks;
    frameTime_ = static_cast<float>(toSeconds(frameTicks));
    ++frames_;
}

void GameTime::beginPhysicsStep() {
    physicsTicks_ += physicsStepTicks;
    ++physicsSteps_;
    inPhysicsStep_ = true;
}

void GameTime::endPhysicsStep() { inPhysicsStep_ = false; }

void GameTime::skipPhysicsTo(std::int64_t ticks) {
    // Rounds down to the step grid: 50'000 gives 40'000.
    if (physicsTicks_ < ticks) physicsTicks_ = ticks - (ticks % physicsStepTicks);
}

}  // namespace platform
