/*
 * Plays a controller's states on an object and its descendants. onCreate resolves the clips'
 * tracks into bindings shared by all states and enters the default state. advance then takes
 * transitions, moves the playhead in run, evaluates a pose, writes it to the scene and last fires
 * the events that were passed. A pose holds one value per binding, in the order of bindings_, and
 * clips_ follows the order of the controller's states. generation_ rises when play or rebind
 * changes the state from outside, which stops events still waiting to fire.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationFileReader.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

using Channel = AnimationClip::Channel;

// Transitions taken in one advance, so that a chain of empty clips cannot spin.
constexpr int maxTransitionsPerAdvance = 8;
// Rounds of a looping clip whose events one advance fires; the rest are skipped.
constexpr int maxRoundsPerAdvance = 64;

// Compares whole path segments: "Arm/../Leg" leaves, "Arm..2/Leg" does not, and an empty path
// stays. It is strict, so a path that goes up and comes back down is refused as well.
bool leavesSubtree(std::string_view path) {
    while (!path.empty()) {
        const size_t slash = path.find('/');
        if (path.substr(0, slash) == "..") return true;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return false;
}

// Weight 0 gives `from` and 1 gives `to`, except for flags.
vec4 blend(Channel channel, const vec4& from, const vec4& to, float weight) {
    switch (channel) {
        case Channel::Rotation:
            return AnimationClip::fromQuat(math::slerp(AnimationClip::toQuat(from), AnimationClip::toQuat(to), weight));
        case Channel::Active: return to;  // a flag takes the new state's value at once
        default: return glm::mix(from, to, weight);
    }
}

}  // namespace

void Animator::declare(ClassBuilder<Animator>& c) { c.field("controller", &Animator::controller); }

void Animator::onCreate() {
    if (auto* system = engine().subsystem<AnimationSystem>()) system->add(*this);
    else Log::warning(describe() + ": animation is not installed in this engine; it will not advance");
    if (!controller) {
        // A path that did not load was reported by the scene loader already.
        if (controller.path.empty()) Log::warning(describe() + ": no controller; it animates nothing");
        return;
    }
    std::vector<std::string> problems;
    // resolve appends, so both lists must be empty here. Its problems are only warned about;
    // tracks that did bind still play.
    resolve(bindings_, clips_, problems);
    for (auto& p : problems) Log::warning(p);
    // From here on playback reads bound_, not `controller`, so the state and parameter indices
    // stay matched to the lists built from it.
    bound_ = controller.value;
    parameters_.clear();
    // Parallel to bound_->parameters; the conditions of transitions look values up by this index.
    for (auto& p : bound_->parameters) parameters_.push_back(p.initial);
    enter(bound_->defaultState, 0);
}

// Shows the pose of the current time at once, without waiting for the next advance. No time passes
// and no events fire.
void Animator::onEnable() {
    if (!bound_) return;
    evaluate(pose_);
    write(pose_);
}

void Animator::onDestroy() {
    if (auto* system = engine().subsystem<AnimationSystem>()) system->remove(*this);
}

// --- Binding -----------------------------------------------------------------

int Animator::bindTrack(const AnimationClip::Track& track, std::vector<Binding>& bindings, std::string& problem) const {
    const std::string what = "track '" + track.path + "' " +
                             (track.channel == Channel::Property ? track.component + "." + track.property
                                                                 : std::string(AnimationClip::channelName(track.channel)));
    // Tested before the lookup, so that ".." cannot lead find to an object outside the animated
    // one.
    if (leavesSubtree(track.path)) {
        problem = what + ": a track's path must stay under the animated object";
        return -1;
    }
    Transform* t = transform().find(track.path);
    if (!t) {
        problem = what + ": no object '" + track.path + "' under '" + object().name() + "'";
        return -1;
    }
    SceneObject& target = t->object();
    // Switching its own object off would stop this animator from advancing, and the clip could not
    // switch it on again.
    if (track.channel == Channel::Active && &target == &object()) {
        problem = what + ": a clip cannot switch the animated object itself on or off";
        return -1;
    }
    // Both stay null for the built-in channels, so the comparison of b.property below works for
    // them too.
    const AnimatableProperties::Property* property = nullptr;
    Component* owner = nullptr;
    if (track.channel == Channel::Property) {
        std::string why;
        property = AnimatableProperties::global().find(track.component, track.property, why);
        if (!property) {
            problem = what + ": " + why;
            return -1;
        }
        // track.width is the widest key of the track, so one four-number colour among three-number
        // ones asks for a property that takes four.
        if (!AnimatableProperties::accepts(property->kind, track.width)) {
            problem = what + ": the property takes " + AnimatableProperties::kindName(property->kind) +
                      ", the keys give " + std::to_string(track.width);
            return -1;
        }
        owner = property->find(target);
        if (!owner) {
            problem = what + ": object '" + target.name() + "' has no " + track.component;
            return -1;
        }
    }
    // Tracks of different states that drive the same thing share one binding. A fade can then mix
    // old and new pose index by index, and the initial value is taken once.
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        if (b.channel == track.channel && b.target.get() == &target && b.property == property)
            return static_cast<int>(i);
    }
    Binding b;
    b.channel = track.channel;
    b.target = &target;
    b.owner = owner;
    b.property = property;
    // The value found at binding time is kept, and evaluate falls back to it in states that do not
    // animate this target. The 1 in the last place matches the padding of keys, so blending leaves
    // it alone.
    switch (track.channel) {
        case Channel::Position: b.initial = vec4(t->localPosition(), 1); break;
        case Channel::Rotation: b.initial = AnimationClip::fromQuat(t->localRotation()); break;
        case Channel::Scale: b.initial = vec4(t->localScale(), 1); break;
        case Channel::Active: b.initial = vec4(target.activeSelf() ? 1.0f : 0.0f, 0, 0, 1); break;
        case Channel::Property: b.initial = property->get(*owner); break;
    }
    bindings.push_back(b);
    return static_cast<int>(bindings.size() - 1);
}

void Animator::resolve(std::vector<Binding>& bindings, std::vector<StateClip>& clips,
                       std::vector<std::string>& problems) const {
    // The caller must have checked that the controller is loaded.
    const AnimatorController& c = *controller.value;
    for (const auto& state : c.states) {
        StateClip sc;
        const std::string where = describe() + ": state '" + state.name + "'";
        if (!state.clip.empty()) {
            std::string error;
            sc.clip = engine().assets().load<AnimationClip>(state.clip, error);
            if (!sc.clip) problems.push_back(where + ": clip '" + state.clip + "': " + error);
        }
        if (sc.clip) {
            // The state's own setting wins over the clip's, but a clip of no length does not loop
            // even if the state asks for it: run subtracts the length per round and divides by it.
            sc.loop = state.loop.value_or(sc.clip->loop) && sc.clip->length > 0;
            for (const auto& track : sc.clip->tracks) {
                std::string problem;
                // A failed track stores -1, which keeps this list parallel to the clip's tracks;
                // evaluate skips it.
                sc.bindingOfTrack.push_back(bindTrack(track, bindings, problem));
                if (!problem.empty()) problems.push_back(where + ": " + state.clip + ": " + problem);
            }
        }
        // Pushed even without a clip, because the state index is also the index into this list.
        clips.push_back(std::move(sc));
    }
}

// Asks the components' classes for a method of that name whose parameter can take the argument,
// without calling anything. An event without "int" is tried with an empty Value.
bool Animator::hasReceiver(const AnimationClip::Event& event) const {
    const Value argument = event.argument ? Value(*event.argument) : Value();
    for (auto& c : object().components()) {
        if (c->isDestroyed() || !c->componentClass()) continue;
        const MethodInfo* m = c->componentClass()->method(event.method);
        Value converted;
        if (m && convertArgument(argument, m->arg, converted)) return true;
    }
    return false;
}

std::vector<std::string> Animator::check() const {
    std::vector<std::string> problems;
    if (!controller) {
        problems.push_back(describe() + (controller.path.empty()
                                              ? std::string(": no controller")
                                              : ": controller '" + controller.path + "' could not be loaded"));
        return problems;
    }
    // Local lists keep the check from disturbing bindings and clips that are in use.
    std::vector<Binding> bindings;
    std::vector<StateClip> clips;
    resolve(bindings, clips, problems);
    std::set<const AnimationClip*> seen;
    for (size_t s = 0; s < clips.size(); ++s) {
        const AnimationClip* clip = clips[s].clip.get();
        // A clip shared by several states has its events checked once and is reported under the
        // first of them.
        if (!clip || !seen.insert(clip).second) continue;
        for (const auto& e : clip->events)
            if (!hasReceiver(e))
                problems.push_back(describe() + ": state '" + controller->states[s].name + "': " + clip->name +
                                   ": event '" + e.method + "' at " + AnimationFileReader::number(e.time) +
                                   " s: no component on '" + object().name() + "' has a method '" + e.method + "'" +
                                   (e.argument ? " that takes an integer" : " that takes nothing"));
    }
    return problems;
}

// --- Control -----------------------------------------------------------------

void Animator::play(std::string_view state) {
    if (!bound_) {
        Log::warning(describe() + ": cannot play '" + std::string(state) + "': it has no controller");
        return;
    }
    const int index = bound_->stateIndex(state);
    if (index < 0) {
        Log::warning(describe() + ": no state '" + std::string(state) + "' in " + bound_->name);
        return;
    }
    // Tells an advance that is firing events to drop the remaining ones, since they belong to the
    // playback left here.
    ++generation_;
    // Starts at time 0 without a fade, also when the state is already playing. The scene changes
    // with the next pose written, not here.
    enter(index, 0);
}

void Animator::setInteger(std::string_view parameter, int value) {
    if (!bound_) return;
    const int index = bound_->parameterIndex(parameter);
    if (index < 0) {
        Log::warning(describe() + ": no parameter '" + std::string(parameter) + "' in " + bound_->name);
        return;
    }
    // Just stores the value; transitions that depend on it are looked at in the next advance.
    parameters_[static_cast<size_t>(index)] = value;
}

int Animator::getInteger(std::string_view parameter) const {
    if (!bound_) return 0;
    const int index = bound_->parameterIndex(parameter);
    if (index < 0) {
        Log::warning(describe() + ": no parameter '" + std::string(parameter) + "' in " + bound_->name);
        return 0;
    }
    return parameters_[static_cast<size_t>(index)];
}

// Puts parameters, state and scene back to where they began. The scene gets the initial values of
// the bindings, not the default state's first pose, which follows with the next advance.
void Animator::rebind() {
    if (!bound_) return;
    ++generation_;
    for (size_t i = 0; i < parameters_.size(); ++i) parameters_[i] = bound_->parameters[i].initial;
    enter(bound_->defaultState, 0);
    // While inactive, the scene is left alone; onEnable writes a pose later.
    if (!isActiveAndEnabled()) return;
    pose_.resize(bindings_.size());
    for (size_t i = 0; i < bindings_.size(); ++i) pose_[i] = bindings_[i].initial;
    write(pose_);
}

const std::string& Animator::currentState() const {
    // Static, so that the returned reference stays valid when there is no state.
    static const std::string none;
    return bound_ && state_ >= 0 ? bound_->states[static_cast<size_t>(state_)].name : none;
}

bool Animator::hasState(std::string_view state) const { return bound_ && bound_->stateIndex(state) >= 0; }

double Animator::clipLength() const {
    const AnimationClip* clip = state_ >= 0 ? clips_[static_cast<size_t>(state_)].clip.get() : nullptr;
    return clip ? clip->length : 0;
}

// Counts finished rounds as well: length 2, 3 rounds and time 0.5 give (6 + 0.5) / 2 = 3.25. A
// state without length counts as finished and gives 1.
double Animator::normalizedTime() const {
    const double length = clipLength();
    if (length <= 0) return 1;
    return (static_cast<double>(rounds_) * length + time_) / length;
}

// --- Playback ----------------------------------------------------------------

void Animator::enter(int state, float fade) {
    if (fade > 0 && state_ >= 0) {
        // evaluate reads state_ and time_, so the pose to fade from must be taken before they
        // change below.
        evaluate(fadeFrom_);
        fadeLength_ = fade;
        fadeTime_ = 0;
    } else {
        fadeLength_ = 0;
        fadeTime_ = 0;
    }
    state_ = state;
    time_ = 0;
    rounds_ = 0;
    // Makes events at time 0 due; collect otherwise leaves out the time it starts from.
    atStart_ = true;
}

// Gives the index of the transition to take, or -1. Those from any state go before those of the
// current state, and within each group the first in the list wins. One with no conditions and
// without atEnd is ready at once.
int Animator::findTransition(bool atClipEnd) const {
    const auto& transitions = bound_->transitions;
    auto ready = [&](const AnimatorController::Transition& t) {
        if (t.atEnd && !atClipEnd) return false;
        for (const auto& c : t.conditions)
            if (!c.holds(parameters_[static_cast<size_t>(c.parameter)])) return false;
        return true;
    };
    // The test of `to` keeps a lasting condition from restarting the state it has already led to.
    // A transition listed under the state itself may still lead back to it.
    for (size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].from == AnimatorController::anyState && transitions[i].to != state_ && ready(transitions[i]))
            return static_cast<int>(i);
    for (size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].from == state_ && ready(transitions[i])) return static_cast<int>(i);
    return -1;
}

// Takes events after `from` up to and including `to`. Steps of 0 to 0.5 and 0.5 to 1 thus fire an
// event at 0.5 once, in the first. includeFrom adds those exactly at `from`, needed when a clip or
// round begins.
void Animator::collect(int state, double from, double to, bool includeFrom, std::vector<FiredEvent>& fired) const {
    const AnimationClip* clip = clips_[static_cast<size_t>(state)].clip.get();
    if (!clip) return;
    for (size_t i = 0; i < clip->events.size(); ++i) {
        const double t = clip->events[i].time;
        // The state is stored with the event, because state_ may have changed by the time it
        // fires.
        if ((t > from || (includeFrom && t == from)) && t <= to) fired.push_back({state, i});
    }
}

// Plays the current state for up to `seconds` and gives the transition to take at its end, or -1,
// with the seconds not used. Length 1, time 0.9, speed 2 and 0.2 seconds reach 1.3, so 0.3 / 2 =
// 0.15 seconds are left for the next state.
std::pair<int, double> Animator::run(double seconds, std::vector<FiredEvent>& fired) {
    const StateClip& sc = clips_[static_cast<size_t>(state_)];
    const double rate = bound_->states[static_cast<size_t>(state_)].speed;
    const double length = clipLength();
    double to = time_ + seconds * rate;

    if (!sc.loop) {
        if (time_ >= length) {
            // Already at the end (or a clip of no length): the end's events, once.
            if (atStart_) collect(state_, time_, time_, true, fired);
            atStart_ = false;
            const int next = findTransition(true);
            // A waiting transition hands on all the time. Without one nothing is left over, so
            // advance counts the whole step towards a running fade.
            return {next, next >= 0 ? seconds : 0};
        }
        if (to < length) {
            collect(state_, time_, to, atStart_, fired);
            time_ = to;
            atStart_ = false;
            return {-1, 0};
        }
        collect(state_, time_, length, atStart_, fired);
        const double left = rate > 0 ? (to - length) / rate : 0;
        time_ = length;
        atStart_ = false;
        const int next = findTransition(true);
        return {next, next >= 0 ? left : 0};
    }

    // Each pass plays to the end of a round. Length 1, time 0.5 and 2 seconds at speed 1 aim at
    // 2.5: the passes cover 0.5 to 1, 0 to 1 and 0 to 0.5, and rounds_ grows by 2.
    for (int round = 0;; ++round) {
        if (to < length) {
            collect(state_, time_, to, atStart_, fired);
            time_ = to;
            atStart_ = false;
            return {-1, 0};
        }
        collect(state_, time_, length, atStart_, fired);
        to -= length;
        // The playhead rests at the end while transitions are looked up, so a fade that starts now
        // begins from the last pose and not the first.
        time_ = length;
        atStart_ = false;
        if (const int next = findTransition(true); next >= 0) return {next, rate > 0 ? to / rate : 0};
        time_ = 0;
        ++rounds_;
        atStart_ = true;  // the next round's events at 0 are due
        if (round + 1 >= maxRoundsPerAdvance) {
            // A step of many rounds: skip the rest without their events.
            const double skipped = std::floor(to / length);
            rounds_ += static_cast<long long>(skipped);
            time_ = to - skipped * length;
            atStart_ = false;
            return {-1, 0};
        }
    }
}

void Animator::evaluate(std::vector<vec4>& pose) const {
    pose.resize(bindings_.size());
    // Bindings the current state has no track for fall back to their initial value, so nothing
    // from an earlier state sticks.
    for (size_t i = 0; i < bindings_.size(); ++i) pose[i] = bindings_[i].initial;
    if (state_ >= 0) {
        const StateClip& sc = clips_[static_cast<size_t>(state_)];
        if (sc.clip)
            for (size_t k = 0; k < sc.clip->tracks.size(); ++k)
                if (const int b = sc.bindingOfTrack[k]; b >= 0)
                    pose[static_cast<size_t>(b)] = AnimationClip::sample(sc.clip->tracks[k], time_);
    }
    // fadeFrom_ is empty until the first fade, hence the size test. A fade of 0.4 seconds after
    // 0.1 has weight 0.25, three quarters old pose.
    if (inTransition() && fadeFrom_.size() == pose.size()) {
        const float w = static_cast<float>(fadeTime_ / fadeLength_);
        for (size_t i = 0; i < pose.size(); ++i) pose[i] = blend(bindings_[i].channel, fadeFrom_[i], pose[i], w);
    }
}

// Values that already match are not set again. False means that switching an object turned this
// animator off, and the caller must stop.
bool Animator::write(const std::vector<vec4>& pose) {
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        SceneObject* target = b.target.get();
        if (!target || target->isDestroyed()) continue;
        Transform& t = target->transform();
        const vec4& v = pose[i];
        switch (b.channel) {
            case Channel::Position:
                if (t.localPosition() != vec3(v)) t.setLocalPosition(vec3(v));
                break;
            case Channel::Rotation: {
                const quat q = glm::normalize(AnimationClip::toQuat(v));
                if (t.localRotation() != q) t.setLocalRotation(q);
                break;
            }
            case Channel::Scale:
                if (t.localScale() != vec3(v)) t.setLocalScale(vec3(v));
                break;
            case Channel::Property:
                // The component may be gone although its object still lives, so it is checked by
                // itself.
                if (Component* owner = b.owner.get(); owner && !owner->isDestroyed() && b.property->get(*owner) != v)
                    b.property->set(*owner, v);
                break;
            case Channel::Active: break;
        }
    }
    // Switching objects runs their hooks, which may do anything: last, and checked.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        const Binding& b = bindings_[i];
        SceneObject* target = b.target.get();
        if (b.channel != Channel::Active || !target || target->isDestroyed()) continue;
        // Flags are stored as 0 or 1, so the middle separates them.
        const bool on = pose[i].x >= 0.5f;
        if (target->activeSelf() == on) continue;
        target->setActive(on);
        if (!isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::advance(double seconds) {
    if (!bound_ || state_ < 0 || !isActiveAndEnabled()) return;
    // speed_ scales transitions, fades and clip time alike, while a state's own speed in run
    // affects clip time only. A negative product counts as standing still.
    double remaining = std::max(0.0, seconds * static_cast<double>(speed_));
    const unsigned generation = generation_;
    std::vector<FiredEvent> fired;

    // What the parameters ask for takes effect before the playhead moves.
    const double length = clipLength();
    // A clip that ended in an earlier step still counts as ended, so an atEnd transition can be
    // taken when its conditions come true later.
    const bool finished = !clips_[static_cast<size_t>(state_)].loop && time_ >= length;
    if (const int t = findTransition(finished); t >= 0) {
        const auto& transition = bound_->transitions[static_cast<size_t>(t)];
        enter(transition.to, transition.fade);
    }
    // One step may cross several states: each pass uses up time in one and hands the rest to the
    // next. At the limit the time left is dropped.
    for (int hops = 0;; ++hops) {
        auto [next, left] = run(remaining, fired);
        // Adds the time spent in this state. It must come before enter, which sets fadeTime_ back
        // to 0.
        if (inTransition()) fadeTime_ += remaining - left;
        if (next < 0 || hops >= maxTransitionsPerAdvance) break;
        const auto& transition = bound_->transitions[static_cast<size_t>(next)];
        enter(transition.to, transition.fade);
        remaining = left;
    }

    // Events wait until the pose is written, so the methods they call find the scene already
    // moved.
    evaluate(pose_);
    if (!write(pose_)) return;
    for (const FiredEvent& f : fired) {
        // An event's method may call play or rebind or disable the animator; the events still
        // queued are then dropped.
        if (generation_ != generation || !isActiveAndEnabled()) break;
        fire(f);
    }
}

void Animator::fire(const FiredEvent& fired) {
    // collect queues nothing for a state without a clip, so the pointer is set here.
    const AnimationClip& clip = *clips_[static_cast<size_t>(fired.state)].clip;
    const AnimationClip::Event& event = clip.events[fired.event];
    const Value argument = event.argument ? Value(*event.argument) : Value();
    // Calls may add or destroy components: go through a list taken first.
    std::vector<Ref<Component>> receivers;
    for (auto& c : object().components())
        if (!c->isDestroyed()) receivers.emplace_back(c.get());
    bool received = false;
    for (auto& ref : receivers) {
        Component* c = ref.get();
        // Checked again because an earlier call in this loop may have destroyed the component.
        if (!c || c->isDestroyed() || !c->componentClass()) continue;
        // All components that take the call get it, not just the first.
        if (c->componentClass()->call(*c, event.method, argument)) received = true;
    }
    // insert reports true for a new pair only, so a looping clip warns once per event and not in
    // each round.
    if (!received && warnedEvents_.insert({&clip, fired.event}).second)
        Log::warning(describe() + ": event '" + event.method + "' of " + clip.name + " at " + AnimationFileReader::number(event.time) +
                     " s: no component on '" + object().name() + "' has a method '" + event.method + "'" +
                     (event.argument ? " that takes an integer" : " that takes nothing"));
}

}  // namespace platform
