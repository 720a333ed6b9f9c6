/*
 * Passes a component's requests on to what does the work: Lifecycle for enabling, and the engine's
 * routines and delayed calls for timed work. The engine is reached through object_, which starts
 * null, so the timed calls need a component that is already on an object.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentClass.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"

namespace platform {

Component::~Component() = default;

std::string Component::className() const { return class_ ? class_->name() : std::string("Component"); }

std::string Component::describe() const { return object_->name() + " (" + className() + ")"; }

void Component::destroyOwnObject() { engine().destroy(*object_); }

void Component::setEnabled(bool enabled) { Lifecycle::setEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine, std::string name) {
    // enabled_ isn't tested, so a disabled component on an active object can still start a
    // routine. A refused one gets an empty handle.
    if (destroyed_ || !object_->activeInHierarchy()) {
        Log::warning("routine '" + name + "' of " + describe() + " not started: its object is not active");
        return {};
    }
    return engine().routines().start(*this, std::move(routine), std::move(name));
}

void Component::stopRoutine(RoutineHandle handle) { engine().routines().stop(*this, handle); }
void Component::stopRoutines(std::string_view name) { engine().routines().stopNamed(*this, name); }
void Component::stopAllRoutines() { engine().routines().stopAll(*this); }

void Component::callLater(std::string_view method, double seconds) {
    // A destroyed component's request is dropped without a warning. An inactive object is no
    // obstacle here, unlike in startRoutine.
    if (destroyed_) return;
    engine().delayedCalls().schedule(*this, method, seconds);
}

void Component::cancelCalls(std::string_view method) { engine().delayedCalls().cancel(*this, method); }
void Component::cancelAllCalls() { engine().delayedCalls().cancelAll(*this); }

bool Component::hasPendingCall(std::string_view method) const {
    return engine().delayedCalls().pending(*this, method);
}

}  // namespace platform
