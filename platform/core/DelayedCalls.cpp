/*
 * Queues calls of registered methods by name and makes them once their time has come. schedule()
 * appends, the cancel functions only set a flag, and runDue() makes the due calls and then erases
 * the spent entries. Nothing is erased earlier, because a method being called may itself schedule
 * or cancel.
 */
#include "platform/core/DelayedCalls.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/ComponentClass.h"
#include "platform/core/GameTime.h"
#include "platform/core/Log.h"

namespace platform {

bool DelayedCalls::schedule(Component& target, std::string_view method, double seconds) {
    const ComponentClass* type = target.componentClass();
    const MethodInfo* m = type ? type->method(method) : nullptr;
    if (!m) {
        Log::error("delayed call of unknown method '" + std::string(method) + "' on " + target.describe());
        return false;
    }
    // The delay counts from the clock in use: the physics time inside a physics step, else the
    // frame time.
    const std::int64_t base = time_.inPhysicsStep() ? time_.physicsTicks() : time_.ticks();
    // A negative or NaN delay counts as 0. The frame number is stored so that runDue() can hold
    // the call back until a later frame.
    calls_.push_back({&target, &target, std::string(method), base + GameTime::toTicks(seconds > 0 ? seconds : 0),
                      time_.frameCount(), nextOrder_++});
    return true;
}

void DelayedCalls::cancel(const Component& target, std::string_view method) {
    for (auto& c : calls_)
        if (c.owner == &target && c.method == method) c.cancelled = true;
}

void DelayedCalls::cancelAll(const Component& target) {
    for (auto& c : calls_)
        if (c.owner == &target) c.cancelled = true;
}

bool DelayedCalls::pending(const Component& target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == &target && c.method == method && c.target;
    });
}

void DelayedCalls::runDue() {
    std::vector<std::pair<std::int64_t, std::uint64_t>> due;  // (time, order)
    // A call scheduled with 0 seconds in frame 10 waits for frame 11, so a method that schedules
    // itself again can't loop within one run.
    for (auto& c : calls_)
        if (!c.cancelled && c.target && c.frame < time_.frameCount() && c.due <= time_.ticks())
            due.emplace_back(c.due, c.order);
    // Sorts by due time, then by order of scheduling for equal times.
    std::sort(due.begin(), due.end());
    for (auto& [when, order] : due) {
        // Looked up again each time: an earlier call may have cancelled this one
        // or scheduled others.
        auto it = std::find_if(calls_.begin(), calls_.end(), [o = order](const Call& c) { return c.order == o; });
        if (it == calls_.end() || it->cancelled) continue;
        // Marked before the call, so that hasPendingCall() inside the method no longer counts this
        // one.
        it->cancelled = true;
        Component* target = it->target.get();
        // Copied because the method may schedule another call, and growing calls_ would invalidate
        // the iterator.
        const std::string method = it->method;
        if (!target || target->isDestroyed()) continue;
        if (!target->componentClass()->call(*target, method))
            Log::error("delayed call '" + method + "' on " + target->describe() + " could not be made");
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.target; }),
                 calls_.end());
}

}  // namespace platform
