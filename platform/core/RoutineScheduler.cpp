/*
 * Keeps the frames of started coroutines and resumes them when their wait is due. start runs the
 * first step at once; a co_await in it reaches beginWait, which notes the wait in the promise, and
 * the later resume passes read that note. Stopping only sets a flag. Frames are destroyed in
 * collect, which does nothing while depth_ shows a resumption in progress, so a routine may start
 * or stop others, or stop itself, from its own body.
 */
#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameTime.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// Set only while a routine is being resumed. An awaitable has no link to its scheduler and finds
// the time through this.
const GameTime* activeClock = nullptr;

// Puts back the former clock instead of null: a routine that starts another must find its own
// clock again afterwards.
struct ClockScope {
    const GameTime* saved;
    explicit ClockScope(const GameTime& t) : saved(activeClock) { activeClock = &t; }
    ~ClockScope() { activeClock = saved; }
};
}  // namespace

void detail::beginWait(Routine::promise_type& p, WaitKind kind, double seconds) {
    const GameTime& t = *activeClock;
    p.wait = kind;
    p.frameOfWait = t.frameCount();
    p.stepOfWait = t.physicsStepCount();
    if (kind == WaitKind::Seconds) {
        // A wait begun inside a physics step counts from the physics clock. Negative times count
        // as 0.
        const std::int64_t base = t.inPhysicsStep() ? t.physicsTicks() : t.ticks();
        p.deadline = base + GameTime::toTicks(seconds > 0 ? seconds : 0);
    }
}

const GameTime* RoutineScheduler::clock() { return activeClock; }

RoutineScheduler::~RoutineScheduler() {
    for (auto h : routines_) h.destroy();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine, std::string name) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto& p = h.promise();
    // A bare pointer: the owner must stay alive until its routines are stopped, since resume asks
    // it to describe itself when one fails.
    p.owner = &owner;
    p.id = nextId_++;
    p.name = std::move(name);
    // Listed before the first step runs, so that this step can already find or stop its own
    // routine.
    routines_.push_back(h);
    const RoutineHandle handle{p.id};
    ++depth_;
    resume(h);
    --depth_;
    collect();
    return handle;
}

void RoutineScheduler::resume(Routine::Handle h) {
    auto& p = h.promise();
    // An earlier routine of the same pass may have stopped this one.
    if (p.stopped || h.done()) return;
    ClockScope scope(time_);
    p.wait = WaitKind::None;
    p.running = true;
    h.resume();
    p.running = false;
    // The promise has kept the exception; it is thrown again just to read its text. The failure
    // ends this routine and goes to the log, not to the caller.
    if (p.error) {
        try {
            std::rethrow_exception(p.error);
        } catch (const std::exception& e) {
            Log::error("routine '" + p.name + "' of " + p.owner->describe() + " failed: " + e.what());
        } catch (...) {
            Log::error("routine '" + p.name + "' of " + p.owner->describe() + " failed");
        }
        p.error = nullptr;
        p.stopped = true;
    }
    if (h.done()) p.stopped = true;
}

void RoutineScheduler::stop(Component& owner, RoutineHandle handle) {
    if (!handle) return;
    // Id and owner must both match, so a component can't stop another's routine. One that stops
    // itself runs on to its next co_await and is not resumed from there.
    for (auto h : routines_)
        if (h.promise().id == handle.id && h.promise().owner == &owner) h.promise().stopped = true;
    collect();
}

void RoutineScheduler::stopNamed(Component& owner, std::string_view name) {
    for (auto h : routines_)
        if (h.promise().owner == &owner && h.promise().name == name) h.promise().stopped = true;
    collect();
}

void RoutineScheduler::stopAll(Component& owner) {
    for (auto h : routines_)
        if (h.promise().owner == &owner) h.promise().stopped = true;
    collect();
}

void RoutineScheduler::stopAllEverywhere() {
    for (auto h : routines_) h.promise().stopped = true;
    collect();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    for (auto h : routines_)
        if (h.promise().id == handle.id) return !h.promise().stopped;
    return false;
}

int RoutineScheduler::count(const Component& owner) const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [&](Routine::Handle h) {
        return h.promise().owner == &owner && !h.promise().stopped;
    }));
}

void RoutineScheduler::collect() {
    // Frames are freed only outside every resumption, and never while running.
    if (depth_ > 0) return;
    // Stable, because routines are resumed in start order.
    auto dead = std::stable_partition(routines_.begin(), routines_.end(),
                                      [](Routine::Handle h) { return !h.promise().stopped || h.promise().running; });
    for (auto it = dead; it != routines_.end(); ++it) it->destroy();
    routines_.erase(dead, routines_.end());
}

void RoutineScheduler::resumeWhere(bool (*due)(const Routine::promise_type&, const GameTime&)) {
    // A routine that waits again while this pass runs waits for the next one.
    std::vector<Routine::Handle> batch;
    for (auto h : routines_)
        if (!h.promise().stopped && due(h.promise(), time_)) batch.push_back(h);
    // Holds collect back, so the handles in the batch stay valid even when one routine stops
    // another.
    ++depth_;
    for (auto h : batch) resume(h);
    --depth_;
    collect();
}

void RoutineScheduler::resumeFrameWaits() {
    resumeWhere([](const Routine::promise_type& p, const GameTime& t) {
        // A wait begun in frame 10 is due from frame 11 at the earliest, even for Seconds{0}.
        if (p.frameOfWait >= t.frameCount()) return false;
        return p.wait == WaitKind::NextFrame || (p.wait == WaitKind::Seconds && t.ticks() >= p.deadline);
    });
}

void RoutineScheduler::resumeEndOfFrame() {
    resumeWhere([](const Routine::promise_type& p, const GameTime&) { return p.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::resumePhysicsStep() {
    resumeWhere([](const Routine::promise_type& p, const GameTime&) { return p.wait == WaitKind::PhysicsStep; });
}

}  // namespace platform
