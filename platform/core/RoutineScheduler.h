#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
class GameTime;

// Owns every running routine and resumes each at the point of the frame its
// wait names. A stopped routine is freed when it is not running.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const GameTime& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine, std::string name);
    void stop(Component& owner, RoutineHandle handle);
    void stopNamed(Component& owner, std::string_view name);
    void stopAll(Component& owner);
    bool isRunning(RoutineHandle handle) const;
    int count(const Component& owner) const;

    void resumeFrameWaits();    // next frame and seconds
    void resumeEndOfFrame();
    void resumePhysicsStep();

    static const GameTime* clock();  // for the awaitables

    // Frees the frames of stopped routines (outside every resumption).
    void collectAll() { collect(); }
    // Stops every routine of every component: the engine is going away.
    void stopAllEverywhere();

private:
    void resume(Routine::Handle h);
    void resumeWhere(bool (*due)(const Routine::promise_type&, const GameTime&));
    void collect();

    const GameTime& time_;
    std::vector<Routine::Handle> routines_;  // in start order
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace platform
