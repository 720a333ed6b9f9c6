#pragma once

#include <cstdint>

namespace platform {

// Game time in whole microsecond ticks, so that adding frames never drifts.
// It runs from the start of the process and never pauses.
class GameTime {
public:
    static constexpr std::int64_t ticksPerSecond = 1'000'000;
    static constexpr std::int64_t physicsStepTicks = 20'000;  // 0.02 s
    static constexpr double physicsStep = 0.02;

    static std::int64_t toTicks(double seconds);
    static double toSeconds(std::int64_t ticks) { return static_cast<double>(ticks) / ticksPerSecond; }

    // Seconds of game time; inside a physics step, the physics clock.
    double now() const { return toSeconds(inPhysicsStep_ ? physicsTicks_ : ticks_); }
    // Seconds the current frame advanced; inside a physics step, the step.
    float frameTime() const { return inPhysicsStep_ ? static_cast<float>(physicsStep) : frameTime_; }
    std::int64_t ticks() const { return ticks_; }
    std::int64_t physicsTicks() const { return physicsTicks_; }
    std::uint64_t frameCount() const { return frames_; }
    std::uint64_t physicsStepCount() const { return physicsSteps_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Engine side.
    void beginFrame(std::int64_t frameTicks);
    bool physicsStepDue() const { return physicsTicks_ + physicsStepTicks <= ticks_; }
    void beginPhysicsStep();
    void endPhysicsStep();
    // Drops physics steps that a long stall left behind.
    void skipPhysicsTo(std::int64_t ticks);

private:
    std::int64_t ticks_ = 0;
    std::int64_t physicsTicks_ = 0;
    float frameTime_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t physicsSteps_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace platform
